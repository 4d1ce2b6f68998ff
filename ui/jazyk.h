#pragma once
// The language the game speaks: its own Czech texts to a player whose locale
// is Czech or Slovak, English to everyone else. The game's texts are written
// in Czech in the code and the forms; English, and the Czech plural forms of
// texts that show a count, come from the translations built into the
// program (translations/frndal_<code>.ts), Qt's own texts from Qt's
// translation of the same language.

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QCoreApplication;

namespace jazyk {

enum class Jazyk { Cestina, Anglictina };

// The first of the player's languages, most wanted first as
// QLocale::uiLanguages gives them ("de-DE", "cs", "sk-SK" …), that the game
// speaks, Slovak counting as Czech; English when it speaks none of them.
Jazyk zvol(const QStringList& jazykyHrace);

// zvol of the locale as Qt reads it from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG. Needs no application object.
Jazyk systemovy();

// The language's code: the suffix of its translation and its long texts.
QString kod(Jazyk j);

// The texts of `kontext` in `j` before the application object exists (the
// command line's help): each text translated, or as written where the
// translation has none.
std::function<std::string(const char* text)> prekladac(Jazyk j, const char* kontext);

// Puts `j` in force: the game's translation and Qt's own, installed into
// `app` in place of those a previous call installed. Windows made afterwards
// speak `j`. Gives false when a translation could not be loaded: its texts
// stay as written (Czech for the game, English for Qt).
bool pouzij(QCoreApplication& app, Jazyk j);

// The language last put in force; Czech until then.
Jazyk zvoleny();

// The resource holding the long text `jmeno` ("napoveda.txt",
// "oprogramu.txt") in the language in force: ":/napoveda.txt" in Czech,
// ":/en/napoveda.txt" in English.
QString zdroj(const QString& jmeno);

}  // namespace jazyk
