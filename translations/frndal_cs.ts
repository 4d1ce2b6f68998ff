<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>net</name>
    <message numerus="yes">
        <location filename="../net/texty.cpp" line="27"/>
        <source>Druhá hra neodpovídá už %n sekund. Spojení bylo přerušeno.</source>
        <translation>
            <numerusform>Druhá hra neodpovídá už %n sekundu. Spojení bylo přerušeno.</numerusform>
            <numerusform>Druhá hra neodpovídá už %n sekundy. Spojení bylo přerušeno.</numerusform>
            <numerusform>Druhá hra neodpovídá už %n sekund. Spojení bylo přerušeno.</numerusform>
        </translation>
    </message>
</context>
</TS>
