#include "cards/cesty.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace cesty {

namespace {

// QString's own operator< compares UTF-16 units, which puts characters beyond
// U+FFFF before U+E000..U+FFFF; the listing order wants whole code points.
bool predKodu(const QList<uint>& a, const QList<uint>& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

// Each code point by its own simple upper-case form, one for one: "ß" stays
// "ß" where QString::toUpper would make it "SS".
QList<uint> velke(const QString& jmeno)
{
    QList<uint> kody = jmeno.toUcs4();
    for (uint& kod : kody)
        kod = QChar::toUpper(char32_t(kod));
    return kody;
}

}  // namespace

QList<Polozka> vypis(const QString& slozka)
{
    return vypis(QStringList{slozka});
}

QList<Polozka> vypis(const QStringList& slozky)
{
    struct Klic {
        QList<uint> velke;
        QList<uint> presne;
        Polozka polozka;
    };
    QList<Klic> klice;
    for (int koren = 0; koren < slozky.size(); ++koren) {
        // System is what lets dangling links through on Unix; isDir() below asks
        // the link's target, and a loop or a dangling link is simply not a folder.
        const QFileInfoList zaznamy = QDir(slozky[koren]).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDir::NoSort);
        for (const QFileInfo& zaznam : zaznamy) {
            const QString jmeno = zaznam.fileName();
            klice.append({velke(jmeno), jmeno.toUcs4(), {jmeno, zaznam.isDir(), koren}});
        }
    }
    std::stable_sort(klice.begin(), klice.end(), [](const Klic& a, const Klic& b) {
        if (a.velke != b.velke)
            return predKodu(a.velke, b.velke);
        return predKodu(a.presne, b.presne);
    });

    QList<Polozka> vysledek;
    vysledek.reserve(klice.size());
    for (const Klic& klic : klice)
        vysledek.append(klic.polozka);
    return vysledek;
}

QString najdi(const QString& cesta, const QString& relativni)
{
    QString zaklad = cesta;
    if (!zaklad.isEmpty() && !zaklad.endsWith(u'/'))
        zaklad += u'/';

    // Pictures are looked up on every throw and a face set may hold thousands
    // of entries: a path written as on disk must not cost a listing.
    if (QFileInfo::exists(zaklad + relativni))
        return zaklad + relativni;

    const QStringList casti = relativni.split(u'/', Qt::SkipEmptyParts);
    QString vysledek = zaklad;
    bool chybi = false;   // once a part is missing, nothing below it can exist
    for (qsizetype i = 0; i < casti.size(); ++i) {
        const QString& cast = casti[i];
        QString nalezena = cast;
        if (!chybi && !QFileInfo::exists(vysledek + cast)) {
            const QList<Polozka> polozky = vypis(vysledek);
            const Polozka* stejna = nullptr;
            const Polozka* podobna = nullptr;
            for (const Polozka& p : polozky) {
                if (p.jmeno == cast) {
                    stejna = &p;
                    break;
                }
                if (!podobna && p.jmeno.compare(cast, Qt::CaseInsensitive) == 0)
                    podobna = &p;
            }
            if (stejna)
                nalezena = stejna->jmeno;
            else if (podobna)
                nalezena = podobna->jmeno;
            else
                chybi = true;
        }
        vysledek += nalezena;
        if (i + 1 < casti.size())
            vysledek += u'/';
    }
    return vysledek;
}

bool jeJmeno(const QString& jmeno)
{
    return !jmeno.isEmpty() && jmeno != QLatin1String(".") && jmeno != QLatin1String("..")
        && !jmeno.contains(u'/') && !jmeno.contains(u'\\');
}

QString depr(const QString& jmeno)
{
    const qsizetype tecka = jmeno.indexOf(u'.');
    return tecka < 0 ? jmeno : jmeno.left(tecka);
}

}  // namespace cesty
