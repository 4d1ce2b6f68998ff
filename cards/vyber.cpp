#include "cards/vyber.h"

#include <QFileInfo>

#include "cards/cesty.h"

namespace vyber {

namespace {

const QString STANDARDNI = QStringLiteral("Standardní");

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

bool averzy(const QString& cesta, QString& averz, const Zprava& zprava)
{
    const QString slozka = cesty::najdi(cesta, QStringLiteral("Averzy"));
    if (!jeSlozka(slozka)) {
        zprava(QStringLiteral("Nebyl nalezen adresář s averzy (adresář \"Averzy\" v cestě programu), program bude ukončen."));
        return false;
    }
    if (cesty::jeJmeno(averz) && !skryte(averz)
        && jeSlozka(cesty::najdi(cesta, QStringLiteral("Averzy/") + averz)))
        return true;

    QString nahrada;
    if (jeSlozka(cesty::najdi(cesta, QStringLiteral("Averzy/") + STANDARDNI))) {
        nahrada = STANDARDNI;
    } else {
        for (const cesty::Polozka& p : cesty::vypis(slozka))
            if (p.slozka && !skryte(p.jmeno)) {
                nahrada = p.jmeno;
                break;
            }
    }
    if (nahrada.isEmpty()) {
        zprava(QStringLiteral("Nebyly nalezeny žádné averzy, program bude ukončen."));
        return false;
    }
    zprava(QStringLiteral("Nebyly nalezeny zvolené averzy (\"%1\"), a proto byly zvoleny averzy \"%2\".")
               .arg(veZprave(averz), nahrada));
    averz = nahrada;
    return true;
}

bool reverzy(const QString& cesta, QString& reverz, const Zprava& zprava)
{
    const QString slozka = cesty::najdi(cesta, QStringLiteral("Reverzy"));
    if (!jeSlozka(slozka)) {
        zprava(QStringLiteral("Nebyl nalezen adresář s reverzy (adresář \"Reverzy\" v cestě programu), program bude ukončen."));
        return false;
    }
    if (cesty::jeJmeno(reverz)
        && jeSoubor(cesty::najdi(cesta, QStringLiteral("Reverzy/") + reverz + QStringLiteral(".bmp"))))
        return true;

    QString nahrada;
    if (jeSoubor(cesty::najdi(cesta, QStringLiteral("Reverzy/") + STANDARDNI + QStringLiteral(".bmp")))) {
        nahrada = STANDARDNI;
    } else {
        // Every entry named "*.bmp" counts here, folders and hidden ones too;
        // only a file will do, and only the first one listed is looked at.
        const cesty::Polozka* prvni = nullptr;
        const QList<cesty::Polozka> polozky = cesty::vypis(slozka);
        for (const cesty::Polozka& p : polozky)
            if (p.jmeno.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) {
                prvni = &p;
                break;
            }
        if (!prvni || prvni->slozka) {
            zprava(QStringLiteral("Nebyly nalezeny žádné reverzy, program bude ukončen."));
            return false;
        }
        nahrada = cesty::depr(prvni->jmeno);
    }
    zprava(QStringLiteral("Nebyl nalezen zvolený reverz (\"%1\"), a proto byl zvolen reverz \"%2\".")
               .arg(veZprave(reverz), nahrada));
    reverz = nahrada;
    return true;
}

}  // namespace vyber
