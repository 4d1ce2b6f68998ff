/*
 * Decides, by whether the program folder can be written, where the settings file lives and which
 * roots hold the card folders, and resolves face-set and back names against those roots. Every
 * path is found through cesty::najdi, so names match whatever their letter case. Per-user folders
 * come from the XDG variables, or else from the home that domov finds. Roots run with the player's
 * own first; listings and lookups let an earlier root win a name, and the last root is where a
 * name is placed when none holds it.
 */
#include "cards/mista.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "settings/nastaveni.h"

namespace mista {

namespace {

const QString AVERZY = QStringLiteral("Averzy");
const QString REVERZY = QStringLiteral("Reverzy");

QString sLomitkem(const QString& slozka)
{
    return slozka.endsWith(u'/') ? slozka : slozka + u'/';
}

QString zaklad(const char* promenna, const QString& podDomovem)
{
    const QString s = qEnvironmentVariable(promenna);
    const QFileInfo f(s);
    // The variable counts only when it is set, absolute and names no existing non-folder;
    // XDG_CONFIG_HOME="cfg" (relative) gives the home plus "/.config".
    if (!s.isEmpty() && QDir::isAbsolutePath(s) && (!f.exists() || f.isDir()))
        return QDir::cleanPath(s);
    const QString d = domov();
    // A home of "/" already ends in a slash, so this builds "/.config" rather than "//.config".
    return (d == QLatin1String("/") ? d : d + u'/') + podDomovem;
}

// The card folder `jmeno` of each root, as the game finds it there.
QStringList slozky(const QStringList& koreny, const QString& jmeno)
{
    QStringList vysledek;
    for (const QString& k : koreny)
        vysledek << cesty::najdi(k, jmeno);
    return vysledek;
}

// Keeps, of the entries that pass `bere`, those whose name (letter case
// ignored) no earlier root holds among its own entries that pass.
template <class F>
QList<cesty::Polozka> prvniVyhrava(const QList<cesty::Polozka>& polozky, F bere)
{
    QHash<QString, int> koren;
    for (const cesty::Polozka& p : polozky)
        if (bere(p)) {
            // The hash keeps, per case-folded name, the lowest root index among passing entries:
            // "Moje" in root 1 and "moje" in root 0 leave 0, so only root 0's entry survives the
            // second pass. Two spellings within one root both stay.
            auto it = koren.find(p.jmeno.toCaseFolded());
            if (it == koren.end())
                koren.insert(p.jmeno.toCaseFolded(), p.koren);
            else if (p.koren < *it)
                *it = p.koren;
        }
    QList<cesty::Polozka> vysledek;
    for (const cesty::Polozka& p : polozky)
        if (bere(p) && koren.value(p.jmeno.toCaseFolded()) == p.koren)
            vysledek.append(p);
    return vysledek;
}

}  // namespace

bool lzePsat(const QString& slozka)
{
    const QByteArray c = QFile::encodeName(slozka);
    struct stat st {};
    // A folder that cannot be stat'ed, such as a missing one, counts as not writable, and zjisti
    // then treats the program as installed.
    return ::stat(c.constData(), &st) == 0 && (st.st_mode & S_IWUSR) && ::access(c.constData(), W_OK) == 0;
}

QString domov()
{
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(home);
    // As GLib does: the home the password database gives the user.
    long delka = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may give -1 when there is no limit, and 16384 bytes are used then. Each ERANGE
    // doubles the buffer, for at most eight attempts before falling back to "/".
    std::vector<char> buf(delka > 0 ? static_cast<size_t>(delka) : 16384);
    for (int pokus = 0; pokus < 8; ++pokus) {
        struct passwd pw {};
        struct passwd* nalez = nullptr;
        const int chyba = ::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &nalez);
        if (chyba == ERANGE) {
            buf.resize(buf.size() * 2);
            continue;
        }
        if (chyba == 0 && nalez && nalez->pw_dir && nalez->pw_dir[0] == '/')
            return QDir::cleanPath(QFile::decodeName(nalez->pw_dir));
        break;
    }
    return QStringLiteral("/");
}

QString konfigurace()
{
    return zaklad("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString data()
{
    return zaklad("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

Mista zjisti(const QString& program)
{
    Mista m;
    m.program = sLomitkem(program);
    m.instalovano = !lzePsat(m.program);
    if (!m.instalovano) {
        m.nastaveni = cesty::najdi(m.program, QStringLiteral("Frndal.dat"));
        m.koreny = {m.program};
        return m;
    }
    // Both end in "/", as the koreny rule requires. The results of mkpath are not checked.
    const QString nastaveni = konfigurace() + QStringLiteral("/frndal/");
    const QString vlastni = data() + QStringLiteral("/frndal/");
    QDir().mkpath(nastaveni);
    QDir().mkpath(vlastni + AVERZY);
    QDir().mkpath(vlastni + REVERZY);
    m.nastaveni = cesty::najdi(nastaveni, QStringLiteral("Frndal.dat"));
    m.koreny = {vlastni, m.program};
    return m;
}

bool maSlozku(const QStringList& koreny, const QString& jmeno)
{
    for (const QString& s : slozky(koreny, jmeno))
        if (QFileInfo(s).isDir())
            return true;
    return false;
}

bool lzeZvolit(const QString& jmeno)
{
    return cesty::jeJmeno(jmeno) && nastaveni::lzeUlozitJmeno(jmeno.toStdString());
}

QList<cesty::Polozka> sady(const QStringList& koreny)
{
    // vypis numbers each entry's koren by its position in the folder list, and slozky keeps the
    // order of koreny, so the root comparison follows koreny.
    return prvniVyhrava(cesty::vypis(slozky(koreny, AVERZY)), [](const cesty::Polozka& p) {
        return p.slozka && !p.jmeno.startsWith(u'.') && lzeZvolit(p.jmeno);
    });
}

QList<cesty::Polozka> reverzy(const QStringList& koreny)
{
    return prvniVyhrava(cesty::vypis(slozky(koreny, REVERZY)), [](const cesty::Polozka& p) {
        return p.jmeno.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
    });
}

QString sada(const QStringList& koreny, const QString& jmeno)
{
    const QString relativni = AVERZY + u'/' + jmeno;
    // A root before the last counts only when it holds the set as a folder. The last root's path
    // is given even when missing, and the caller's folder test decides.
    for (qsizetype i = 0; i + 1 < koreny.size(); ++i) {
        const QString s = cesty::najdi(koreny[i], relativni);
        if (QFileInfo(s).isDir())
            return s;
    }
    return cesty::najdi(koreny.last(), relativni);
}

QString karta(const QStringList& koreny, const QString& sada, const QString& kod)
{
    if (!cesty::jeJmeno(sada))
        return {};
    // A set of the player's own is theirs whole: a picture it lacks is not
    // taken from the shipped set of that name.
    return cesty::najdi(mista::sada(koreny, sada), kod + QStringLiteral(".bmp"));
}

QString reverz(const QStringList& koreny, const QString& jmeno)
{
    if (!cesty::jeJmeno(jmeno))
        return {};
    const QString relativni = REVERZY + u'/' + jmeno + QStringLiteral(".bmp");
    for (qsizetype i = 0; i + 1 < koreny.size(); ++i) {
        const QString s = cesty::najdi(koreny[i], relativni);
        // Here any existing entry wins, not only a file, whereas sada asks for a folder.
        if (QFileInfo::exists(s))
            return s;
    }
    return cesty::najdi(koreny.last(), relativni);
}

}  // namespace mista
