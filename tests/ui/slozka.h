#pragma once
// A program folder made by a test: card folders with tiny one-colour
// pictures, and the settings file, in a temporary folder of its own.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

#include "../cards/pomoc.h"
#include "cards/vyber.h"

class ProgramovaSlozka {
public:
    ProgramovaSlozka();

    // The folder, ending in "/", as the game's `cesta`.
    QString cesta() const { return dir_.path() + QLatin1Char('/'); }

    // A face-set folder with every card picture and F.bmp.
    void averzy(const QString& slozka = QStringLiteral("Averzy/Standardní"));
    // A card back's picture file.
    void reverz(const QString& soubor = QStringLiteral("Reverzy/Standardní.bmp"));
    // Both of them, "Standardní", as a first start finds them.
    void standardni()
    {
        averzy();
        reverz();
    }
    // An empty folder or file at a path below the program folder.
    void slozka(const QString& relativni);
    void soubor(const QString& relativni, const QByteArray& obsah = {});

    QByteArray nastaveni() const;
    void nastaveni(const QByteArray& obsah);
    QString cestaNastaveni() const { return cesta() + QStringLiteral("Frndal.dat"); }

    // The colour of a card's picture in the generated sets ("F" the empty place).
    static QRgb barva(const QString& kod);
    static QRgb barvaReverzu() { return qRgb(10, 20, 200); }

    // A face set, or a back, of one colour at a full path (the player's own).
    static void jednobarevnaSada(const QString& slozka, QRgb barva);
    static void jednobarevnyReverz(const QString& soubor, QRgb barva);

private:
    QTemporaryDir dir_;
};

// A test on a program folder of its own, whose messages are recorded in
// `hlaseni` instead of waiting in a box for a click.
class NaSlozce : public ::testing::Test {
protected:
    ProgramovaSlozka p;
    QStringList hlaseni;

    void SetUp() override;
    void TearDown() override;

    // Start-up's settings on `slozka` without the window: what the main
    // window puts in force at start-up, and only its messages in `hlaseni`.
    vyber::Start zacni(const ProgramovaSlozka& slozka);
};

// The same as an installed game sees it: the program folder read-only (its
// owner's write bit clear, which counts for root too), HOME and the XDG
// folders in a scratch folder. Fill the program folder, then call zamkni().
class NaInstalaci : public NaSlozce {
protected:
    QTemporaryDir domov;
    pomoc::Prostredi env;

    void SetUp() override;
    void TearDown() override;
    void zamkni();

    QString cestaDomova() const { return domov.path() + QLatin1Char('/'); }
    // The per-user places the game uses when the XDG variables are good.
    QString konfigurace() const { return cestaDomova() + QStringLiteral("konfig/frndal/"); }
    QString data() const { return cestaDomova() + QStringLiteral("data/frndal/"); }
    QString nastaveni() const { return konfigurace() + QStringLiteral("Frndal.dat"); }
};
