<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TForm1</name>
    <message>
        <location filename="../resources/Unit1.ui" line="23"/>
        <location filename="../resources/Unit1.ui" line="31"/>
        <location filename="../ui/Unit1.cpp" line="43"/>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location filename="../resources/Unit1.ui" line="24"/>
        <location filename="../resources/Unit1.ui" line="30"/>
        <source>&amp;Rozdat</source>
        <translation>&amp;Deal</translation>
    </message>
    <message>
        <location filename="../resources/Unit1.ui" line="27"/>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../resources/Unit1.ui" line="28"/>
        <source>&amp;Nápověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../resources/Unit1.ui" line="33"/>
        <source>&amp;Hrát s kamarádem...</source>
        <translation>&amp;Race a Friend...</translation>
    </message>
    <message>
        <location filename="../resources/Unit1.ui" line="34"/>
        <source>Pr&amp;ohlédnout karty...</source>
        <translation>&amp;View Cards...</translation>
    </message>
    <message>
        <location filename="../resources/Unit1.ui" line="35"/>
        <source>St&amp;atistiky...</source>
        <translation>St&amp;atistics...</translation>
    </message>
    <message>
        <location filename="../resources/Unit1.ui" line="36"/>
        <source>&amp;Nastavení...</source>
        <translation>S&amp;ettings...</translation>
    </message>
    <message>
        <location filename="../resources/Unit1.ui" line="38"/>
        <source>&amp;Konec</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../resources/Unit1.ui" line="39"/>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <location filename="../resources/Unit1.ui" line="41"/>
        <source>&amp;O hře Frndal...</source>
        <translation>&amp;About Frndal...</translation>
    </message>
    <message>
        <location filename="../ui/Unit1.cpp" line="44"/>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <location filename="../ui/Unit1.cpp" line="45"/>
        <source>Po&amp;kračovat</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <location filename="../ui/Unit1.cpp" line="178"/>
        <location filename="../ui/Unit1.cpp" line="534"/>
        <source>Reverz</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../ui/Unit1.cpp" line="501"/>
        <source>Nové nastavení nelze zapsat do souboru %1, nastavení bude tedy platné pouze do ukončení aplikace.</source>
        <translation>The new settings cannot be written to the file %1, so they will hold only until the game ends.</translation>
    </message>
    <message>
        <location filename="../ui/Unit1.cpp" line="556"/>
        <source>Vyhrál jsem</source>
        <translation>I won</translation>
    </message>
    <message>
        <location filename="../ui/Unit1.cpp" line="551"/>
        <location filename="../ui/Unit1.cpp" line="558"/>
        <source>Vyhrál jsi</source>
        <translation>You won</translation>
    </message>
    <message>
        <location filename="../ui/Unit1.cpp" line="594"/>
        <source>Hru po síti jste ukončili.</source>
        <translation>You ended the network game.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../resources/Unit2.ui" line="9"/>
        <source>Nastavení Frndala</source>
        <translation>Frndal Settings</translation>
    </message>
    <message>
        <location filename="../resources/Unit2.ui" line="20"/>
        <source>Další kartu dát po</source>
        <translation>Next card after</translation>
    </message>
    <message>
        <location filename="../resources/Unit2.ui" line="26"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../resources/Unit2.ui" line="32"/>
        <source>&quot;Počítačový hráč&quot;</source>
        <translation>&quot;Computer player&quot;</translation>
    </message>
    <message>
        <location filename="../resources/Unit2.ui" line="37"/>
        <source>Znovu hodit po</source>
        <translation>Throw every</translation>
    </message>
    <message>
        <location filename="../resources/Unit2.ui" line="48"/>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <location filename="../resources/Unit2.ui" line="60"/>
        <location filename="../resources/Unit2.ui" line="100"/>
        <source>Averzy:</source>
        <translation>Faces:</translation>
    </message>
    <message>
        <location filename="../resources/Unit2.ui" line="71"/>
        <location filename="../resources/Unit2.ui" line="106"/>
        <source>Reverz:</source>
        <translation>Back:</translation>
    </message>
    <message>
        <location filename="../resources/Unit2.ui" line="77"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../resources/Unit2.ui" line="84"/>
        <source>&amp;Storno</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../ui/Unit2.cpp" line="83"/>
        <source>V síťové hře hraje místo počítače kamarád. Zpoždění počítače platí pro hry proti počítači.</source>
        <translation>In a network game a friend plays instead of the computer. The computer&apos;s delay applies to games against the computer.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../resources/Unit3.ui" line="9"/>
        <source>Prohlížení karet</source>
        <translation>Card Viewer</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="20"/>
        <source>2 herce</source>
        <translation>2 hearts</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="21"/>
        <source>2 káry</source>
        <translation>2 diamonds</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="22"/>
        <source>2 piky</source>
        <translation>2 spades</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="23"/>
        <source>2 kříže</source>
        <translation>2 clubs</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="24"/>
        <source>3 herce</source>
        <translation>3 hearts</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="25"/>
        <source>3 káry</source>
        <translation>3 diamonds</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="26"/>
        <source>3 piky</source>
        <translation>3 spades</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="27"/>
        <source>3 kříže</source>
        <translation>3 clubs</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="28"/>
        <source>4 herce</source>
        <translation>4 hearts</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="29"/>
        <source>4 káry</source>
        <translation>4 diamonds</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="30"/>
        <source>4 piky</source>
        <translation>4 spades</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="31"/>
        <source>4 kříže</source>
        <translation>4 clubs</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="32"/>
        <source>5 herce</source>
        <translation>5 hearts</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="33"/>
        <source>5 káry</source>
        <translation>5 diamonds</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="34"/>
        <source>5 piky</source>
        <translation>5 spades</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="35"/>
        <source>5 kříže</source>
        <translation>5 clubs</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="36"/>
        <source>6 herce</source>
        <translation>6 hearts</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="37"/>
        <source>6 káry</source>
        <translation>6 diamonds</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="38"/>
        <source>6 piky</source>
        <translation>6 spades</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="39"/>
        <source>6 kříže</source>
        <translation>6 clubs</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="40"/>
        <source>7 herce</source>
        <translation>7 hearts</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="41"/>
        <source>7 káry</source>
        <translation>7 diamonds</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="42"/>
        <source>7 piky</source>
        <translation>7 spades</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="43"/>
        <source>7 kříže</source>
        <translation>7 clubs</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="44"/>
        <source>8 herce</source>
        <translation>8 hearts</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="45"/>
        <source>8 káry</source>
        <translation>8 diamonds</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="46"/>
        <source>8 piky</source>
        <translation>8 spades</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="47"/>
        <source>8 kříže</source>
        <translation>8 clubs</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="48"/>
        <source>9 herce</source>
        <translation>9 hearts</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="49"/>
        <source>9 káry</source>
        <translation>9 diamonds</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="50"/>
        <source>9 piky</source>
        <translation>9 spades</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="51"/>
        <source>9 kříže</source>
        <translation>9 clubs</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="52"/>
        <source>10 herce</source>
        <translation>10 hearts</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="53"/>
        <source>10 káry</source>
        <translation>10 diamonds</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="54"/>
        <source>10 piky</source>
        <translation>10 spades</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="55"/>
        <source>10 kříže</source>
        <translation>10 clubs</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="56"/>
        <source>J herce</source>
        <translation>J hearts</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="57"/>
        <source>J káry</source>
        <translation>J diamonds</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="58"/>
        <source>J piky</source>
        <translation>J spades</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="59"/>
        <source>J kříže</source>
        <translation>J clubs</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="60"/>
        <source>Q herce</source>
        <translation>Q hearts</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="61"/>
        <source>Q káry</source>
        <translation>Q diamonds</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="62"/>
        <source>Q piky</source>
        <translation>Q spades</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="63"/>
        <source>Q kříže</source>
        <translation>Q clubs</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="64"/>
        <source>K herce</source>
        <translation>K hearts</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="65"/>
        <source>K káry</source>
        <translation>K diamonds</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="66"/>
        <source>K piky</source>
        <translation>K spades</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="67"/>
        <source>K kříže</source>
        <translation>K clubs</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="68"/>
        <source>A herce</source>
        <translation>A hearts</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="69"/>
        <source>A káry</source>
        <translation>A diamonds</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="70"/>
        <source>A piky</source>
        <translation>A spades</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="71"/>
        <source>A kříže</source>
        <translation>A clubs</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="72"/>
        <source>Prázdné</source>
        <translation>Empty</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="86"/>
        <source>Chyb:</source>
        <translation>Missing:</translation>
    </message>
    <message>
        <location filename="../resources/Unit3.ui" line="92"/>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../ui/Unit3.cpp" line="61"/>
        <source>Chyb: %1 z 53</source>
        <translation>Missing: %1/53</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <location filename="../resources/Unit4.ui" line="9"/>
        <source>Nápověda hry Frndal</source>
        <translation>Frndal Help</translation>
    </message>
    <message>
        <location filename="../resources/Unit4.ui" line="33"/>
        <source>Naprogramoval tým Frndal</source>
        <translation>Programmed by the Frndal team</translation>
    </message>
    <message>
        <location filename="../resources/Unit4.ui" line="75"/>
        <source>Zavřít nápovědu programu kublon</source>
        <translation>Close the help of the program kublon</translation>
    </message>
    <message>
        <location filename="../resources/Unit4.ui" line="78"/>
        <source>&amp;Zavřít nápovědu</source>
        <translation>&amp;Close Help</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <location filename="../resources/Unit5.ui" line="9"/>
        <source>O hře Frndal</source>
        <translation>About Frndal</translation>
    </message>
    <message>
        <location filename="../resources/Unit5.ui" line="55"/>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../resources/Unit5.ui" line="58"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <location filename="../resources/Unit6.ui" line="6"/>
        <source>Statistiky hry Frndal</source>
        <translation>Frndal Statistics</translation>
    </message>
    <message>
        <location filename="../resources/Unit6.ui" line="7"/>
        <source>Odehráno:</source>
        <translation>Played:</translation>
    </message>
    <message>
        <location filename="../resources/Unit6.ui" line="8"/>
        <source>Vyhráno:</source>
        <translation>Won:</translation>
    </message>
    <message>
        <location filename="../resources/Unit6.ui" line="9"/>
        <source>Prohráno:</source>
        <translation>Lost:</translation>
    </message>
    <message>
        <location filename="../resources/Unit6.ui" line="10"/>
        <source>Nedohráno:</source>
        <translation>Unfinished:</translation>
    </message>
    <message>
        <location filename="../resources/Unit6.ui" line="11"/>
        <source>Podíl výher:</source>
        <translation>Share of wins:</translation>
    </message>
    <message>
        <location filename="../resources/Unit6.ui" line="12"/>
        <source>Série výher:</source>
        <translation>Winning streak:</translation>
    </message>
    <message>
        <location filename="../resources/Unit6.ui" line="13"/>
        <source>Reakce celkem:</source>
        <translation>Reaction overall:</translation>
    </message>
    <message>
        <location filename="../resources/Unit6.ui" line="14"/>
        <source>Reakce v poslední hře:</source>
        <translation>Reaction, last game:</translation>
    </message>
    <message>
        <location filename="../resources/Unit6.ui" line="15"/>
        <source>Propásnuté šance:</source>
        <translation>Missed chances:</translation>
    </message>
    <message>
        <location filename="../resources/Unit6.ui" line="16"/>
        <source>Proti lidem:</source>
        <translation>Against people:</translation>
    </message>
    <message>
        <location filename="../resources/Unit6.ui" line="29"/>
        <source>Vynulovat</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../resources/Unit6.ui" line="30"/>
        <source>Hrát mým tempem</source>
        <translation>Play at My Pace</translation>
    </message>
    <message>
        <location filename="../resources/Unit6.ui" line="31"/>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../ui/Unit6.cpp" line="30"/>
        <source>zatím žádná</source>
        <translation>none yet</translation>
    </message>
    <message>
        <location filename="../ui/Unit6.cpp" line="31"/>
        <source>medián %1, nejlepší %2</source>
        <translation>median %1, best %2</translation>
    </message>
    <message>
        <location filename="../ui/Unit6.cpp" line="84"/>
        <source>Zatím není změřena žádná vaše reakce; počítač hází po %1 ms.</source>
        <translation>None of your reactions has been measured yet; the computer throws every %1 ms.</translation>
    </message>
    <message>
        <location filename="../ui/Unit6.cpp" line="86"/>
        <source>Váš medián reakce je %1 ms a počítač hází po stejných %1 ms: jste stejně rychlí.</source>
        <translation>Your median reaction is %1 ms and the computer throws every %1 ms too: you are equally fast.</translation>
    </message>
    <message>
        <location filename="../ui/Unit6.cpp" line="89"/>
        <source>Váš medián reakce je %1 ms, počítač hází po %2 ms: jste o %3 ms rychlejší než on.</source>
        <translation>Your median reaction is %1 ms and the computer throws every %2 ms: you are %3 ms faster than it.</translation>
    </message>
    <message>
        <location filename="../ui/Unit6.cpp" line="93"/>
        <source>Váš medián reakce je %1 ms, počítač hází po %2 ms: počítač je o %3 ms rychlejší než vy.</source>
        <translation>Your median reaction is %1 ms and the computer throws every %2 ms: the computer is %3 ms faster than you.</translation>
    </message>
    <message>
        <location filename="../ui/Unit6.cpp" line="110"/>
        <source>vyhráno %1, prohráno %2, nedohráno %3</source>
        <translation>won %1, lost %2, unfinished %3</translation>
    </message>
    <message>
        <location filename="../ui/Unit6.cpp" line="111"/>
        <source>%1 (nejdelší %2)</source>
        <translation>%1 (longest %2)</translation>
    </message>
    <message>
        <location filename="../ui/Unit6.cpp" line="122"/>
        <source>v poslední hře %1, v uložených hrách %2</source>
        <translation>%1 in the last game, %2 in the stored games</translation>
    </message>
    <message>
        <location filename="../ui/Unit6.cpp" line="135"/>
        <source>&amp;Ano</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../ui/Unit6.cpp" line="136"/>
        <source>&amp;Ne</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../ui/Unit6.cpp" line="143"/>
        <source>Opravdu chcete vynulovat všechny statistiky?</source>
        <translation>Do you really want to reset all the statistics?</translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <location filename="../resources/Unit7.ui" line="6"/>
        <source>Hra s kamarádem</source>
        <translation>Race a Friend</translation>
    </message>
    <message>
        <location filename="../resources/Unit7.ui" line="9"/>
        <source>&amp;Jméno:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location filename="../resources/Unit7.ui" line="17"/>
        <source>Založit hru</source>
        <translation>Host a game</translation>
    </message>
    <message>
        <location filename="../resources/Unit7.ui" line="20"/>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <location filename="../resources/Unit7.ui" line="28"/>
        <source>Adresy tohoto počítače:</source>
        <translation>This computer&apos;s addresses:</translation>
    </message>
    <message>
        <location filename="../resources/Unit7.ui" line="37"/>
        <source>Kód:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <location filename="../resources/Unit7.ui" line="45"/>
        <location filename="../ui/Unit7.cpp" line="112"/>
        <source>&amp;Založit</source>
        <translation>&amp;Host</translation>
    </message>
    <message>
        <location filename="../resources/Unit7.ui" line="50"/>
        <source>Připojit se</source>
        <translation>Join a game</translation>
    </message>
    <message>
        <location filename="../resources/Unit7.ui" line="53"/>
        <source>Hry na místní síti:</source>
        <translation>Games on the local network:</translation>
    </message>
    <message>
        <location filename="../resources/Unit7.ui" line="60"/>
        <source>&amp;Hledat</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../resources/Unit7.ui" line="64"/>
        <source>&amp;Adresa:</source>
        <translation>&amp;Address:</translation>
    </message>
    <message>
        <location filename="../resources/Unit7.ui" line="72"/>
        <source>&amp;Kód:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <location filename="../resources/Unit7.ui" line="81"/>
        <source>&amp;Připojit</source>
        <translation>&amp;Join</translation>
    </message>
    <message>
        <location filename="../resources/Unit7.ui" line="91"/>
        <source>O&amp;dpojit</source>
        <translation>&amp;Leave</translation>
    </message>
    <message>
        <location filename="../resources/Unit7.ui" line="95"/>
        <source>Za&amp;vřít</source>
        <translation>Clos&amp;e</translation>
    </message>
    <message>
        <location filename="../ui/Unit7.cpp" line="55"/>
        <location filename="../ui/Unit7.cpp" line="146"/>
        <source>Čekám na druhého hráče na portu %1. Řekněte mu kód a adresu.</source>
        <translation>Waiting for the other player on port %1. Tell them the code and the address.</translation>
    </message>
    <message>
        <location filename="../ui/Unit7.cpp" line="99"/>
        <source>(žádná síť)</source>
        <translation>(no network)</translation>
    </message>
    <message>
        <location filename="../ui/Unit7.cpp" line="112"/>
        <source>&amp;Zrušit</source>
        <translation>Stop &amp;hosting</translation>
    </message>
    <message>
        <location filename="../ui/Unit7.cpp" line="117"/>
        <source>Hrajete proti hráči %1.</source>
        <translation>You are racing %1.</translation>
    </message>
    <message>
        <location filename="../ui/Unit7.cpp" line="135"/>
        <source>Hra už na druhého hráče nečeká.</source>
        <translation>The game no longer waits for the other player.</translation>
    </message>
    <message>
        <location filename="../ui/Unit7.cpp" line="165"/>
        <source>Hledám hry na místní síti…</source>
        <translation>Searching for games on the local network…</translation>
    </message>
    <message>
        <location filename="../ui/Unit7.cpp" line="176"/>
        <source>Zadejte šestimístný kód, který ukazuje kamarádova hra.</source>
        <translation>Type the six-digit code your friend&apos;s game shows.</translation>
    </message>
    <message>
        <location filename="../ui/Unit7.cpp" line="188"/>
        <source>Připojuji se ke hře na adrese %1…</source>
        <translation>Joining the game at %1…</translation>
    </message>
</context>
<context>
    <name>graf</name>
    <message>
        <location filename="../ui/graf.cpp" line="48"/>
        <source>● medián hry</source>
        <translation>● game&apos;s median</translation>
    </message>
    <message>
        <location filename="../ui/graf.cpp" line="54"/>
        <source>— počítač %1 ms</source>
        <translation>— computer %1 ms</translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <location filename="../net/texty.cpp" line="17"/>
        <source>Druhá hra poslala zprávu, které tato hra nerozumí. Spojení bylo ukončeno.</source>
        <translation>The other game sent a message this game does not understand. The connection was ended.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="21"/>
        <source>Druhá hra poslala zprávu, která do hry nepatří. Spojení bylo ukončeno.</source>
        <translation>The other game sent a message that does not belong in the game. The connection was ended.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="23"/>
        <source>Druhá hra posílá příliš mnoho zpráv. Spojení bylo ukončeno.</source>
        <translation>The other game sends too many messages. The connection was ended.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="25"/>
        <source>Druhá hra nepřijímá, co jí tato hra posílá. Spojení bylo ukončeno.</source>
        <translation>The other game does not take what this game sends it. The connection was ended.</translation>
    </message>
    <message numerus="yes">
        <location filename="../net/texty.cpp" line="27"/>
        <source>Druhá hra neodpovídá už %n sekund. Spojení bylo přerušeno.</source>
        <translation>
            <numerusform>The other game has not answered for %n second. The connection was broken.</numerusform>
            <numerusform>The other game has not answered for %n seconds. The connection was broken.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="31"/>
        <source>Druhý hráč ukončil hru.</source>
        <translation>The other player ended the game.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="32"/>
        <source>Hráč %1 ukončil hru.</source>
        <translation>The player %1 ended the game.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="36"/>
        <source>Spojení s druhou hrou bylo přerušeno.</source>
        <translation>The connection to the other game was broken.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="47"/>
        <source>Kód hry nesouhlasí. Zkontrolujte ho a zkuste to znovu.</source>
        <translation>The game&apos;s code does not match. Check it and try again.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="49"/>
        <source>Tato hra už má druhého hráče.</source>
        <translation>This game already has a second player.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="51"/>
        <source>Druhá hra mluví jinou verzí protokolu (%1, tato hra %2). Oba hráči potřebují stejnou verzi hry Frndal.</source>
        <translation>The other game speaks another version of the protocol (%1, this game %2). Both players need the same version of Frndal.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="55"/>
        <source>Příliš mnoho špatných kódů. Zkuste to znovu za minutu.</source>
        <translation>Too many wrong codes. Try again in a minute.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="64"/>
        <source>Hráč z adresy %1 se chtěl připojit s jinou verzí protokolu (%2, tato hra %3). Oba hráči potřebují stejnou verzi hry Frndal.</source>
        <translation>A player at the address %1 wanted to join with another version of the protocol (%2, this game %3). Both players need the same version of Frndal.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="69"/>
        <source>Hráč z adresy %1 zadal špatný kód.</source>
        <translation>A player at the address %1 gave a wrong code.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="71"/>
        <source>Hráč z adresy %1 zadal příliš mnoho špatných kódů; minutu mu hra nebude odpovídat.</source>
        <translation>A player at the address %1 gave too many wrong codes; the game will not answer them for a minute.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="73"/>
        <source>Hráč z adresy %1 se chtěl připojit, ale hra už druhého hráče má.</source>
        <translation>A player at the address %1 wanted to join, but the game already has a second player.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="80"/>
        <source>Port %1 je obsazený jiným programem. Zvolte jiný port.</source>
        <translation>The port %1 is taken by another program. Choose another port.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="85"/>
        <source>Na portu %1 nelze čekat na druhého hráče: %2</source>
        <translation>The game cannot wait for the other player on the port %1: %2</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="90"/>
        <source>Nelze se připojit k %1: %2</source>
        <translation>Cannot connect to %1: %2</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="95"/>
        <source>Hra zůstává rozehraná, jak byla; soupeřovy karty teď hraje počítač. Mezerníkem pokračujete.</source>
        <translation>The game stays as it was; the computer now plays your opponent&apos;s cards. Press Space to go on.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="100"/>
        <source>Vítězí %1.</source>
        <translation>%1 wins.</translation>
    </message>
    <message>
        <location filename="../net/texty.cpp" line="105"/>
        <source>Frndal – %1 vs. %2</source>
        <translation>Frndal – %1 vs. %2</translation>
    </message>
</context>
<context>
    <name>obrazky</name>
    <message>
        <location filename="../cards/obrazky.cpp" line="157"/>
        <source>Chyba:</source>
        <translation>Error:</translation>
    </message>
</context>
<context>
    <name>radka</name>
    <message>
        <location filename="../ui/radka.cpp" line="18"/>
        <source>Použití: frndal [--host [PORT] [--code NNNNNN] | --join ADRESA[:PORT] --code NNNNNN]
</source>
        <translation>Usage: frndal [--host [PORT] [--code NNNNNN] | --join ADDRESS[:PORT] --code NNNNNN]
</translation>
    </message>
    <message>
        <location filename="../ui/radka.cpp" line="20"/>
        <source>Frndal – karetní hra, ve které jde především o postřeh a rychlost.

Bez voleb se hraje proti počítači.

  --host [PORT]            založí hru pro kamaráda na jiném počítači: hra čeká
                           na jeho připojení na portu PORT (jinak 47474)
  --code NNNNNN            s --host: šestimístný kód, který kamarád zadá
                           (jinak si hra kód vymyslí a ukáže ho)
  --join ADRESA[:PORT]     připojí se ke hře kamaráda; ADRESA je jméno nebo
                           adresa jeho počítače, adresu IPv6 pište v hranatých
                           závorkách ([::1]:47474)
  --code NNNNNN            s --join: kód, který ukazuje kamarádova hra
  --help                   vypíše tuto nápovědu
  --version                vypíše verzi hry
</source>
        <translation>Frndal - a card game above all about quick eyes and quick hands.

Without options you play against the computer.

  --host [PORT]            opens a game for a friend on another computer: the
                           game waits for them to join on the port PORT
                           (47474 if not given)
  --code NNNNNN            with --host: the six-digit code your friend enters
                           (if not given, the game makes one up and shows it)
  --join ADDRESS[:PORT]    joins a friend&apos;s game; ADDRESS is the name or the
                           address of their computer, an IPv6 address goes in
                           square brackets ([::1]:47474)
  --code NNNNNN            with --join: the code your friend&apos;s game shows
  --help                   prints this help
  --version                prints the game&apos;s version
</translation>
    </message>
    <message>
        <location filename="../ui/radka.cpp" line="37"/>
        <source>Volba %s je uvedena dvakrát.</source>
        <translation>The option %s is given twice.</translation>
    </message>
    <message>
        <location filename="../ui/radka.cpp" line="38"/>
        <source>Port musí být číslo od 1 do 65535, ne „%s“.</source>
        <translation>A port must be a number from 1 to 65535, not &quot;%s&quot;.</translation>
    </message>
    <message>
        <location filename="../ui/radka.cpp" line="39"/>
        <source>Za --join patří adresa počítače, ke kterému se chcete připojit.</source>
        <translation>--join must be followed by the address of the computer you want to join.</translation>
    </message>
    <message>
        <location filename="../ui/radka.cpp" line="40"/>
        <source>V adrese „%s“ chybí závorka ].</source>
        <translation>The address &quot;%s&quot; lacks the bracket ].</translation>
    </message>
    <message>
        <location filename="../ui/radka.cpp" line="41"/>
        <source>Adresu IPv6 pište v hranatých závorkách, například [::1]:47474.</source>
        <translation>Write an IPv6 address in square brackets, for example [::1]:47474.</translation>
    </message>
    <message>
        <location filename="../ui/radka.cpp" line="42"/>
        <source>„%s“ není jméno ani adresa počítače.</source>
        <translation>&quot;%s&quot; is neither the name nor the address of a computer.</translation>
    </message>
    <message>
        <location filename="../ui/radka.cpp" line="43"/>
        <source>Za --code patří šestimístný kód, například --code 123456.</source>
        <translation>--code must be followed by a six-digit code, for example --code 123456.</translation>
    </message>
    <message>
        <location filename="../ui/radka.cpp" line="44"/>
        <source>Neznámá volba „%s“.</source>
        <translation>Unknown option &quot;%s&quot;.</translation>
    </message>
    <message>
        <location filename="../ui/radka.cpp" line="45"/>
        <source>Hru nelze založit a zároveň se připojit: zvolte --host, nebo --join.</source>
        <translation>A game cannot be opened and joined at once: choose --host or --join.</translation>
    </message>
    <message>
        <location filename="../ui/radka.cpp" line="46"/>
        <source>Pro připojení je potřeba kód, který ukazuje kamarádova hra: --code NNNNNN.</source>
        <translation>Joining needs the code your friend&apos;s game shows: --code NNNNNN.</translation>
    </message>
    <message>
        <location filename="../ui/radka.cpp" line="47"/>
        <source>Volba --code patří k --host nebo --join.</source>
        <translation>The option --code goes with --host or --join.</translation>
    </message>
    <message>
        <location filename="../ui/radka.cpp" line="48"/>
        <source>Více řekne frndal --help.
</source>
        <translation>frndal --help tells more.
</translation>
    </message>
</context>
<context>
    <name>vyber</name>
    <message>
        <location filename="../cards/vyber.cpp" line="50"/>
        <source>Nebyl nalezen adresář s averzy (adresář &quot;Averzy&quot; v cestě programu), program bude ukončen.</source>
        <translation>The folder of face sets (the folder &quot;Averzy&quot; in the program&apos;s folder) was not found; the program will end.</translation>
    </message>
    <message>
        <location filename="../cards/vyber.cpp" line="68"/>
        <source>Nebyly nalezeny žádné averzy, program bude ukončen.</source>
        <translation>No face sets were found; the program will end.</translation>
    </message>
    <message>
        <location filename="../cards/vyber.cpp" line="71"/>
        <source>Nebyly nalezeny zvolené averzy (&quot;%1&quot;), a proto byly zvoleny averzy &quot;%2&quot;.</source>
        <translation>The chosen face set (&quot;%1&quot;) was not found, so the face set &quot;%2&quot; was chosen.</translation>
    </message>
    <message>
        <location filename="../cards/vyber.cpp" line="80"/>
        <source>Nebyl nalezen adresář s reverzy (adresář &quot;Reverzy&quot; v cestě programu), program bude ukončen.</source>
        <translation>The folder of card backs (the folder &quot;Reverzy&quot; in the program&apos;s folder) was not found; the program will end.</translation>
    </message>
    <message>
        <location filename="../cards/vyber.cpp" line="101"/>
        <source>Nebyly nalezeny žádné reverzy, program bude ukončen.</source>
        <translation>No card backs were found; the program will end.</translation>
    </message>
    <message>
        <location filename="../cards/vyber.cpp" line="106"/>
        <source>Nebyl nalezen zvolený reverz (&quot;%1&quot;), a proto byl zvolen reverz &quot;%2&quot;.</source>
        <translation>The chosen card back (&quot;%1&quot;) was not found, so the card back &quot;%2&quot; was chosen.</translation>
    </message>
    <message>
        <location filename="../cards/vyber.cpp" line="127"/>
        <source>Nelze zapisovat do souboru %1, proto nebudete moci ukládat nastavení hry.</source>
        <translation>The file %1 cannot be written, so you will not be able to store the game&apos;s settings.</translation>
    </message>
</context>
</TS>
