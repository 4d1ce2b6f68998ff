/*
 * Keeps the language in force and the translators installed for it in file-level state, which
 * pouzij replaces and zvoleny and zdroj read. Each call of pouzij removes and deletes the game's
 * and Qt's translators from the previous call before loading new ones, so translations never
 * stack. prekladac needs no application object: it loads a translator of its own, which the
 * returned function keeps alive through a shared pointer. zvol and systemovy only map locale names
 * to a language and touch no state.
 */
#include "ui/jazyk.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <memory>

namespace jazyk {

namespace {

Jazyk zvoleny_ = Jazyk::Cestina;
// What pouzij installed; the application owns them.
QPointer<QTranslator> hry_;
QPointer<QTranslator> qt_;

// The game's translation, built into the program by the build
// (translations/CMakeLists.txt).
bool nactiHru(QTranslator& t, Jazyk j)
{
    return t.load(QStringLiteral(":/i18n/frndal_") + kod(j));
}

void odeber(QPointer<QTranslator>& t)
{
    // The translators are children of the application, and QPointer turns null once one is
    // destroyed, so only a live translator is removed and deleted.
    if (t) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

}  // namespace

Jazyk zvol(const QStringList& jazykyHrace)
{
    for (const QString& j : jazykyHrace) {
        // Only the language part counts, in lower case: "cs-CZ" gives "cs", "sk_SK" gives "sk",
        // "EN" gives "en". For ("de-DE", "sk-SK") the first entry is skipped and the second gives
        // Czech.
        const QString jazyk = j.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (jazyk == u"cs" || jazyk == u"sk")
            return Jazyk::Cestina;
        if (jazyk == u"en")
            return Jazyk::Anglictina;
    }
    return Jazyk::Anglictina;
}

Jazyk systemovy()
{
    return zvol(QLocale::system().uiLanguages());
}

QString kod(Jazyk j)
{
    return j == Jazyk::Cestina ? QStringLiteral("cs") : QStringLiteral("en");
}

std::function<std::string(const char* text)> prekladac(Jazyk j, const char* kontext)
{
    auto preklad = std::make_shared<QTranslator>();
    // With no translation loaded the pointer is emptied, and every text then comes back as
    // written.
    if (!nactiHru(*preklad, j))
        preklad.reset();
    return [preklad, kontext = std::string(kontext)](const char* text) {
        const QString t = preklad ? preklad->translate(kontext.c_str(), text) : QString();
        // An empty result means the translation has no entry for the text, so the text as written
        // is used.
        return t.isEmpty() ? std::string(text) : t.toStdString();
    };
}

bool pouzij(QCoreApplication& app, Jazyk j)
{
    odeber(hry_);
    odeber(qt_);
    // Stored even when a load fails below, so zdroj still picks the resources of `j`.
    zvoleny_ = j;
    bool vse = true;
    hry_ = new QTranslator(&app);
    if (nactiHru(*hry_, j))
        QCoreApplication::installTranslator(hry_);
    else
        vse = false;
    // Qt's own texts are English as written.
    if (j != Jazyk::Anglictina) {
        qt_ = new QTranslator(&app);
        if (qt_->load(QStringLiteral("qtbase_") + kod(j), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt_);
        else
            vse = false;
    }
    return vse;
}

Jazyk zvoleny()
{
    return zvoleny_;
}

QString zdroj(const QString& jmeno)
{
    if (zvoleny_ == Jazyk::Cestina)
        return QStringLiteral(":/") + jmeno;
    return QStringLiteral(":/") + kod(zvoleny_) + u'/' + jmeno;
}

}  // namespace jazyk
