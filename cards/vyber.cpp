#include "cards/vyber.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "cards/cesty.h"
#include "cards/mista.h"

namespace vyber {

namespace {

const QString STANDARDNI = QString::fromStdString(nastaveni::STANDARDNI);

bool jeSlozka(const QString& cesta)
{
    return QFileInfo(cesta).isDir();
}

bool jeSoubor(const QString& cesta)
{
    const QFileInfo f(cesta);
    return f.exists() && !f.isDir();
}

// The name read from the settings file as a message shows it. No file name
// is longer than 255 bytes, so a longer one is cut there: a message box needs
// many seconds to lay out a name of a megabyte, which a hand-edited file can hold.
QString veZprave(const QString& jmeno)
{
    constexpr qsizetype NEJVIC = 255;
    if (jmeno.size() <= NEJVIC)
        return jmeno;
    // Never half of a character outside the Basic Multilingual Plane.
    const qsizetype delka = jmeno.at(NEJVIC - 1).isHighSurrogate() ? NEJVIC - 1 : NEJVIC;
    return jmeno.left(delka) + QStringLiteral("…");
}

// Names starting with "." are hidden, and folder tests do not see them.
bool skryte(const QString& jmeno)
{
    return jmeno.startsWith(QLatin1Char('.'));
}

}  // namespace

bool averzy(const QStringList& koreny, QString& averz, const Zprava& zprava)
{
    if (!mista::maSlozku(koreny, QStringLiteral("Averzy"))) {
        zprava(QCoreApplication::translate("vyber", "Nebyl nalezen adresář s averzy (adresář \"Averzy\" v cestě programu), program bude ukončen."));
        return false;
    }
    if (mista::lzeZvolit(averz) && !skryte(averz) && jeSlozka(mista::sada(koreny, averz)))
        return true;

    // A folder whose name the game refuses would be chosen again at every
    // start, and show only error cards; one whose name the settings file
    // cannot hold could never be stored: either is passed over.
    QString nahrada;
    if (jeSlozka(mista::sada(koreny, STANDARDNI))) {
        nahrada = STANDARDNI;
    } else {
        const QList<cesty::Polozka> sady = mista::sady(koreny);
        if (!sady.isEmpty())
            nahrada = sady.first().jmeno;
    }
    if (nahrada.isEmpty()) {
        zprava(QCoreApplication::translate("vyber", "Nebyly nalezeny žádné averzy, program bude ukončen."));
        return false;
    }
    zprava(QCoreApplication::translate("vyber", "Nebyly nalezeny zvolené averzy (\"%1\"), a proto byly zvoleny averzy \"%2\".")
               .arg(veZprave(averz), nahrada));
    averz = nahrada;
    return true;
}

bool reverzy(const QStringList& koreny, QString& reverz, const Zprava& zprava)
{
    if (!mista::maSlozku(koreny, QStringLiteral("Reverzy"))) {
        zprava(QCoreApplication::translate("vyber", "Nebyl nalezen adresář s reverzy (adresář \"Reverzy\" v cestě programu), program bude ukončen."));
        return false;
    }
    if (mista::lzeZvolit(reverz) && jeSoubor(mista::reverz(koreny, reverz)))
        return true;

    QString nahrada;
    if (jeSoubor(mista::reverz(koreny, STANDARDNI))) {
        nahrada = STANDARDNI;
    } else {
        // Every entry named "*.bmp" counts here, folders and hidden ones too,
        // but for those whose name the game may not choose; only a file will
        // do, and only the first one listed is looked at.
        const cesty::Polozka* prvni = nullptr;
        const QList<cesty::Polozka> polozky = mista::reverzy(koreny);
        for (const cesty::Polozka& p : polozky)
            if (mista::lzeZvolit(cesty::depr(p.jmeno))) {
                prvni = &p;
                break;
            }
        if (!prvni || prvni->slozka) {
            zprava(QCoreApplication::translate("vyber", "Nebyly nalezeny žádné reverzy, program bude ukončen."));
            return false;
        }
        nahrada = cesty::depr(prvni->jmeno);
    }
    zprava(QCoreApplication::translate("vyber", "Nebyl nalezen zvolený reverz (\"%1\"), a proto byl zvolen reverz \"%2\".")
               .arg(veZprave(reverz), nahrada));
    reverz = nahrada;
    return true;
}

Start zacni(const QStringList& koreny, IniSoubor& ini, const Zprava& zprava)
{
    Start s{nastaveni::priStartu(ini)};
    QString averz = QString::fromStdString(s.nastaveni.averz);
    QString reverz = QString::fromStdString(s.nastaveni.reverz);
    const bool maAverzy = averzy(koreny, averz, zprava);
    const bool maReverzy = reverzy(koreny, reverz, zprava);
    s.nastaveni.averz = averz.toStdString();
    s.nastaveni.reverz = reverz.toStdString();
    s.hrat = maAverzy && maReverzy;
    if (!s.hrat)
        return s;
    try {
        nastaveni::uloz(ini, {.averz = s.nastaveni.averz, .reverz = s.nastaveni.reverz});
    } catch (const ChybaZapisu&) {
        zprava(QCoreApplication::translate("vyber", "Nelze zapisovat do souboru %1, proto nebudete moci ukládat nastavení hry.")
                   .arg(QString::fromStdString(ini.FileName())));
        s.nezapisovat = true;
    }
    return s;
}

}  // namespace vyber
