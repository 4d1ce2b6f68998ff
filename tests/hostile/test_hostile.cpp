// The whole game started on program folders holding files that players made
// or broke by hand: every one gives its designed fallback (a default, the
// error card, a message) and the game starts, and the start-up's write-back
// keeps every line of the settings file that the game does not own.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "../cards/pomoc.h"
#include "../ui/slozka.h"
#include "cards/obrazky.h"
#include "settings/nastaveni.h"
#include "ui/TImage.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit6.h"

namespace {

using namespace std::string_literals;

const QByteArray STANDARDNI = "Standardn\xED";            // as the settings file holds it
const QByteArray STANDARDNI_UTF8 = "Standardn\xC3\xAD";   // the same name saved in UTF-8
const QByteArray DVA_KLICE = "averz=" + STANDARDNI + "\r\nreverz=" + STANDARDNI + "\r\n";

QString jinaSada(const QString& jmeno)
{
    return QStringLiteral("Nebyly nalezeny zvolené averzy (\"%1\"), a proto byly zvoleny averzy \"Standardní\".").arg(jmeno);
}

QString jinyReverz(const QString& jmeno)
{
    return QStringLiteral("Nebyl nalezen zvolený reverz (\"%1\"), a proto byl zvolen reverz \"Standardní\".").arg(jmeno);
}

QString nelzeZapsat(const QString& soubor)
{
    return QStringLiteral("Nelze zapisovat do souboru %1, proto nebudete moci ukládat nastavení hry.").arg(soubor);
}

bool jsemRoot() { return ::geteuid() == 0; }

// Colours of five bits per channel widen to eight in more than one way.
::testing::AssertionResult blizko(QRgb je, QRgb ma)
{
    if (std::abs(qRed(je) - qRed(ma)) <= 8 && std::abs(qGreen(je) - qGreen(ma)) <= 8
        && std::abs(qBlue(je) - qBlue(ma)) <= 8)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << je << ", expected " << ma;
}

// The lines of a file as every write leaves them: each ended in CR LF.
QByteArray crLf(const QByteArray& obsah)
{
    QByteArray vysledek;
    qsizetype od = 0;
    while (od < obsah.size()) {
        qsizetype lf = obsah.indexOf('\n', od);
        if (lf < 0)
            lf = obsah.size();
        QByteArray radek = obsah.mid(od, lf - od);
        if (radek.endsWith('\r'))
            radek.chop(1);
        vysledek += radek + "\r\n";
        od = lf + 1;
    }
    return vysledek;
}

// A Windows bitmap of 71 x 96 at `bitu` bits per pixel, every pixel of the
// colour numbered `barva` in the pixel format (1, 4 and 8 bits get a palette
// whose entry `barva` is pure red).
QByteArray bitmapa(int bitu, quint64 barva, int sirka = 71, int vyska = 96)
{
    const int barev = bitu <= 8 ? 1 << bitu : 0;
    const int radek = (sirka * bitu + 31) / 32 * 4;
    const int zacatek = 54 + 4 * barev;
    QByteArray b(zacatek + radek * vyska, '\0');
    auto* d = reinterpret_cast<uchar*>(b.data());
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(quint32(b.size()), d + 2);
    qToLittleEndian<quint32>(quint32(zacatek), d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(sirka, d + 18);
    qToLittleEndian<qint32>(vyska, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(quint16(bitu), d + 28);
    if (barev > 0)
        qToLittleEndian<quint32>(0x00FF0000, d + 54 + 4 * barva);   // blue, green, red, 0
    for (int y = 0; y < vyska; ++y) {
        uchar* r = d + zacatek + y * radek;
        for (int x = 0; x < sirka; ++x) {
            const int bit = x * bitu;
            if (bitu >= 8) {
                for (int i = 0; i < bitu / 8; ++i)
                    r[bit / 8 + i] = uchar(barva >> (8 * i));
            } else {
                r[bit / 8] |= uchar(barva << (8 - bitu - bit % 8));
            }
        }
    }
    return b;
}

class Hostile : public NaSlozce {
protected:
    static QImage chybovaKarta(const QString& jmeno)
    {
        QImage k;
        obrazky::chyba(k, jmeno);
        return k;
    }
};

// --- the settings file ---

// A settings file players made or broke by hand, and what start-up makes of it.
struct PodivnySoubor {
    const char* jmeno;
    QByteArray soubor;
    int dat;
    QStringList zpravy;
    QByteArray potom;   // the file after start-up
};

std::vector<PodivnySoubor> podivneSoubory()
{
    std::mt19937 nahoda(5);
    QByteArray binarni(4096, '\0');
    for (char& c : binarni)
        c = char(nahoda());
    binarni += "\n\n";   // ends in a blank line, so the new section follows it directly

    QByteArray velky = "[jine]\r\n";
    while (velky.size() < 10'000'000)
        velky += "klic=hodnota\r\n";
    const QByteArray dlouhy(1 << 20, 'x');
    const QByteArray sNul = QByteArray::fromStdString("[nastaveni]\r\npozn\0amka=x\r\ndat=7\0\r\naverz=Stan\0dard\r\n"s);

    return {
        {"empty", "", 5, {}, "[nastaveni]\r\n" + DVA_KLICE},
        {"binary", binarni, 5, {}, crLf(binarni) + "[nastaveni]\r\n" + DVA_KLICE},
        {"10 MB", velky + "[nastaveni]\r\ndat=7\r\n", 7, {}, velky + "[nastaveni]\r\ndat=7\r\n" + DVA_KLICE},
        {"a 1 MB line", "[nastaveni]\r\n" + dlouhy + "\r\ndat=3\r\n", 3, {},
         "[nastaveni]\r\n" + dlouhy + "\r\ndat=3\r\n" + DVA_KLICE},
        // No file name is that long: the message shows its first 255
        // characters, which a message box lays out at once.
        {"a 1 MB face-set name", "[nastaveni]\r\naverz=" + dlouhy + "\r\n", 5, {jinaSada(QString(255, u'x') + u'…')},
         "[nastaveni]\r\n" + DVA_KLICE},
        {"a 1 MB card-back name", "[nastaveni]\r\nreverz=" + dlouhy + "\r\n", 5, {jinyReverz(QString(255, u'x') + u'…')},
         "[nastaveni]\r\nreverz=" + STANDARDNI + "\r\naverz=" + STANDARDNI + "\r\n"},
        {"NUL bytes", sNul, 5, {jinaSada(QString::fromUtf8("Stan\0dard", 9))},
         QByteArray::fromStdString("[nastaveni]\r\npozn\0amka=x\r\ndat=7\0\r\n"s) + DVA_KLICE},
        {"only a section header", "[nastaveni]", 5, {}, "[nastaveni]\r\n" + DVA_KLICE},
        // The first section of a name and the first key of a name count.
        {"duplicate sections", "[nastaveni]\r\ndat=7\r\n[jine]\r\nx=1\r\n[nastaveni]\r\ndat=3\r\naverz=Chybi\r\n", 7, {},
         "[nastaveni]\r\ndat=7\r\n" + DVA_KLICE + "[jine]\r\nx=1\r\n[nastaveni]\r\ndat=3\r\naverz=Chybi\r\n"},
        {"duplicate keys", "[nastaveni]\r\ndat=7\r\ndat=3\r\naverz=Chybi\r\naverz=" + STANDARDNI + "\r\n", 7,
         {jinaSada(QStringLiteral("Chybi"))},
         "[nastaveni]\r\ndat=7\r\ndat=3\r\naverz=" + STANDARDNI + "\r\naverz=" + STANDARDNI + "\r\nreverz=" + STANDARDNI
             + "\r\n"},
        // The file is Windows-1250: the UTF-8 bytes of "í" read as "Ă" and a
        // soft hyphen, a name that is not on disk.
        {"UTF-8", "[nastaveni]\r\ndat=4\r\naverz=" + STANDARDNI_UTF8 + "\r\nreverz=" + STANDARDNI_UTF8 + "\r\n", 4,
         {jinaSada(QStringLiteral("StandardnĂ\u00AD")), jinyReverz(QStringLiteral("StandardnĂ\u00AD"))},
         "[nastaveni]\r\ndat=4\r\n" + DVA_KLICE},
        // A byte-order mark makes the first line no section header: what stands
        // under it is not read, and the game's section follows at the end.
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF[nastaveni]\r\ndat=4\r\n", 5, {},
         "\xEF\xBB\xBF[nastaveni]\r\ndat=4\r\n\r\n[nastaveni]\r\n" + DVA_KLICE},
        // Bytes Windows-1250 leaves undefined read as U+FFFD.
        {"bytes Windows-1250 has no character for", "[nastaveni]\r\naverz=\x98\x81\r\n", 5,
         {jinaSada(QStringLiteral("\uFFFD\uFFFD"))}, "[nastaveni]\r\n" + DVA_KLICE},
    };
}

// Start-up gave the designed fallback on `c`, and its write-back kept every
// line of the file that the game does not own.
void overStart(const PodivnySoubor& c, const nastaveni::Nastaveni& n, bool nezapisovat, const QStringList& hlaseni,
               const ProgramovaSlozka& slozka)
{
    EXPECT_EQ(n.dat, c.dat);
    EXPECT_EQ(n.hodit, 1000);
    EXPECT_EQ(n.averz, nastaveni::STANDARDNI);
    EXPECT_FALSE(nezapisovat);
    EXPECT_EQ(hlaseni, c.zpravy);
    const QByteArray potom = slozka.nastaveni();
    EXPECT_EQ(potom.size(), c.potom.size());
    EXPECT_TRUE(potom == c.potom) << "the file after start-up differs";
}

TEST_F(Hostile, OddSettingsFilesGiveDefaultsOrMessagesAndKeepEveryForeignLine)
{
    for (const PodivnySoubor& c : podivneSoubory()) {
        SCOPED_TRACE(c.jmeno);
        ProgramovaSlozka slozka;
        slozka.standardni();
        slozka.nastaveni(c.soubor);
        const vyber::Start s = zacni(slozka);
        ASSERT_TRUE(s.hrat);
        overStart(c, s.nastaveni, s.nezapisovat, hlaseni, slozka);
    }
}

// The window plays what its start-up made of such a file.
TEST_F(Hostile, TheWindowStartsOnAnOddSettingsFile)
{
    const std::vector<PodivnySoubor> soubory = podivneSoubory();
    const auto c = std::find_if(soubory.begin(), soubory.end(),
                                [](const PodivnySoubor& s) { return s.jmeno == std::string("duplicate keys"); });
    ASSERT_NE(c, soubory.end());
    p.averzy();
    p.reverz();
    p.nastaveni(c->soubor);
    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    overStart(*c, {f.hra.dat, f.hra.hodit, f.averz.toStdString(), f.reverz.toStdString()}, f.nezapisovat, hlaseni, p);
    EXPECT_EQ(f.Label13->text(), QString::number(c->dat));
}

// Things that stand where the settings file should be: nothing is read from
// them, nothing is written over them, one message tells it, and no read waits.
struct NeniSoubor {
    const char* jmeno;
    std::function<void(const QString&)> vyrob;
    std::function<bool(const QString&)> nedotceno;
    int dat;
};

std::vector<NeniSoubor> neniSoubor()
{
    return {
        {"a folder", [](const QString& c) { QDir().mkpath(c + QStringLiteral("/uvnitr")); },
         [](const QString& c) { return QFileInfo(c + QStringLiteral("/uvnitr")).isDir(); }, 5},
        {"a named pipe", [](const QString& c) { ::mkfifo(QFile::encodeName(c).constData(), 0644); },
         [](const QString& c) {
             struct stat st {};
             return ::lstat(QFile::encodeName(c).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
         },
         5},
        {"a symbolic link to itself", [](const QString& c) { QFile::link(QStringLiteral("Frndal.dat"), c); },
         [](const QString& c) { return QFileInfo(c).symLinkTarget().endsWith(QStringLiteral("/Frndal.dat")); }, 5},
        // Root reads it all the same; the missing write permission still counts
        // as the file's read-only attribute.
        {"a file nobody may read or write",
         [](const QString& c) {
             QFile s(c);
             s.open(QIODevice::WriteOnly);
             s.write("[nastaveni]\r\ndat=7\r\n");
             s.close();
             s.setPermissions({});
         },
         [](const QString& c) {
             QFile::setPermissions(c, QFile::ReadOwner | QFile::WriteOwner);
             QFile s(c);
             return s.open(QIODevice::ReadOnly) && s.readAll() == "[nastaveni]\r\ndat=7\r\n";
         },
         jsemRoot() ? 7 : 5},
    };
}

void overStart(const NeniSoubor& c, int dat, bool nezapisovat, const QStringList& hlaseni, const QString& soubor)
{
    EXPECT_EQ(dat, c.dat);
    EXPECT_TRUE(nezapisovat);
    EXPECT_EQ(hlaseni, QStringList{nelzeZapsat(soubor)});
    EXPECT_TRUE(c.nedotceno(soubor));
}

TEST_F(Hostile, ASettingsFileThatIsNoFileIsLeftAloneWithOneMessage)
{
    for (const NeniSoubor& c : neniSoubor()) {
        SCOPED_TRACE(c.jmeno);
        ProgramovaSlozka slozka;
        slozka.standardni();
        c.vyrob(slozka.cestaNastaveni());
        const vyber::Start s = zacni(slozka);
        ASSERT_TRUE(s.hrat);
        overStart(c, s.nastaveni.dat, s.nezapisovat, hlaseni, slozka.cestaNastaveni());
    }
}

TEST_F(Hostile, TheWindowStartsBesideAFolderInTheSettingsFilesPlace)
{
    const NeniSoubor c = neniSoubor().front();
    p.averzy();
    p.reverz();
    c.vyrob(p.cestaNastaveni());
    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    overStart(c, f.hra.dat, f.nezapisovat, hlaseni, p.cestaNastaveni());
}

// A face set whose name Windows-1250 has no letters for could be played but
// never named in the file: start-up's fallback passes it over for a set it
// can store, and with no other set the game does not start.
TEST_F(Hostile, AFaceSetNameTheSettingsFileCannotHoldIsNeverChosen)
{
    const QString sada = QStringLiteral("Karty ♠");
    const QString zmizela = QStringLiteral("Nebyly nalezeny zvolené averzy (\"Zmizela\"), a proto byly zvoleny averzy \"%1\".");
    for (bool jina : {true, false}) {
        SCOPED_TRACE(jina ? "beside another set" : "alone");
        ProgramovaSlozka slozka;
        slozka.averzy(QStringLiteral("Averzy/") + sada);   // listed first
        if (jina)
            slozka.averzy(QStringLiteral("Averzy/Zbyla"));
        slozka.reverz();
        const QByteArray obsah = "; moje\r\n[nastaveni]\r\naverz=Zmizela\r\n";
        slozka.nastaveni(obsah);
        hlaseni.clear();
        TForm1 f(slozka.cesta());
        EXPECT_EQ(f.spusteno(), jina);
        if (jina) {
            EXPECT_EQ(f.averz, QStringLiteral("Zbyla"));
            EXPECT_EQ(hlaseni, QStringList{zmizela.arg(QStringLiteral("Zbyla"))});
            EXPECT_FALSE(f.nezapisovat);
            EXPECT_TRUE(slozka.nastaveni().contains("\r\naverz=Zbyla\r\n"));
        } else {
            EXPECT_EQ(hlaseni, QStringList{QStringLiteral("Nebyly nalezeny žádné averzy, program bude ukončen.")});
            EXPECT_EQ(slozka.nastaveni(), obsah);
        }
    }
}

// --- card pictures ---

TEST_F(Hostile, BrokenCardPicturesShowTheErrorCardAndPlayGoesOn)
{
    p.averzy();
    p.reverz();
    const QString sada = p.cesta() + QStringLiteral("Averzy/Standardní/");
    auto zapis = [&](const char* kod, const QByteArray& data) {
        QFile s(sada + QLatin1String(kod) + QStringLiteral(".bmp"));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
        s.write(data);
    };
    auto misto = [&](const char* kod) {
        const QString c = sada + QLatin1String(kod) + QStringLiteral(".bmp");
        QFile::remove(c);
        return c;
    };
    QFile dobry(sada + QStringLiteral("Kd.bmp"));
    ASSERT_TRUE(dobry.open(QIODevice::ReadOnly));
    const QByteArray bajty = dobry.readAll();
    QByteArray obri = bitmapa(24, 0, 1, 1);
    qToLittleEndian<qint32>(100000, reinterpret_cast<uchar*>(obri.data()) + 18);
    qToLittleEndian<qint32>(100000, reinterpret_cast<uchar*>(obri.data()) + 22);
    QImage png(71, 96, QImage::Format_RGB32);
    png.fill(qRgb(0, 0, 255));
    png.save(sada + QStringLiteral("5a.bmp"), "PNG");

    const QRgb CERVENA = qRgb(255, 0, 0);
    struct Pripad {
        const char* kod;
        const char* co;
        std::function<void()> vyrob;
        QRgb barva;   // 0: the error card
    };
    const Pripad pripady[] = {
        {"2a", "empty", [&] { zapis("2a", {}); }, 0},
        {"2b", "cut off in the middle", [&] { zapis("2b", bajty.left(bajty.size() / 2)); }, 0},
        {"2c", "text", [&] { zapis("2c", "2c\r\nthis is no picture\r\n"); }, 0},
        {"2d", "a header claiming 100000 x 100000", [&] { zapis("2d", obri + QByteArray(65536, '\0')); }, 0},
        {"3a", "64 bits per pixel", [&] { zapis("3a", bitmapa(64, 0)); }, 0},
        {"3b", "16 bits per pixel", [&] { zapis("3b", bitmapa(16, 0x7C00)); }, CERVENA},
        {"3c", "4 bits per pixel", [&] { zapis("3c", bitmapa(4, 9)); }, CERVENA},
        {"3d", "1 bit per pixel", [&] { zapis("3d", bitmapa(1, 1)); }, CERVENA},
        {"4a", "a folder", [&] { QDir().mkpath(misto("4a")); }, 0},
        {"4b", "a named pipe", [&] { ::mkfifo(QFile::encodeName(misto("4b")).constData(), 0644); }, 0},
        {"4c", "a symbolic link to itself", [&] { QFile::link(QStringLiteral("4c.bmp"), misto("4c")); }, 0},
        {"4d", "a link to nowhere", [&] { QFile::link(QStringLiteral("nikde.bmp"), misto("4d")); }, 0},
        {"5a", "a PNG under the bitmap's name", [] {}, qRgb(0, 0, 255)},
        // Root reads it all the same.
        {"5b", "unreadable", [&] { QFile::setPermissions(sada + QStringLiteral("5b.bmp"), {}); },
         jsemRoot() ? ProgramovaSlozka::barva(QStringLiteral("5b")) : 0},
        {"Kd", "whole, for comparison", [] {}, ProgramovaSlozka::barva(QStringLiteral("Kd"))},
    };
    for (const Pripad& c : pripady)
        c.vyrob();
    zapis("F", bajty.left(20));

    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    EXPECT_TRUE(hlaseni.isEmpty());
    EXPECT_TRUE(pomoc::stejne(chybovaKarta(QStringLiteral("F.bmp")), f.Image12->obraz));
    f.hra.hodit = 1000000;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.kod) + ": " + c.co);
        const QString kod = QLatin1String(c.kod);
        // A pile's top card, through load.
        f.load(kod);
        if (c.barva == 0)
            EXPECT_TRUE(pomoc::stejne(chybovaKarta(kod + QStringLiteral(".bmp")), f.Image1->obraz));
        else
            EXPECT_TRUE(blizko(f.Image1->obraz.pixel(35, 60), c.barva));
        // The same card turned from the stock onto the heap.
        f.Button2Click();
        f.hra.stul.balik[31] = c.kod;
        f.Button1Click();
        ASSERT_EQ(f.hra.stul.hromada, c.kod);
        if (c.barva == 0)
            EXPECT_TRUE(pomoc::stejne(chybovaKarta(kod + QStringLiteral(".bmp")), f.Image12->obraz));
        else
            EXPECT_TRUE(blizko(f.Image12->obraz.pixel(35, 60), c.barva));
        f.Button1Click();   // pause, so the next deal may come
    }
    EXPECT_TRUE(hlaseni.isEmpty());
}

TEST_F(Hostile, ABrokenCardBackBecomesTheErrorCardAndOnlyAFolderEndsTheGame)
{
    QByteArray obri = bitmapa(24, 0, 1, 1);
    qToLittleEndian<qint32>(100000, reinterpret_cast<uchar*>(obri.data()) + 18);
    qToLittleEndian<qint32>(-100000, reinterpret_cast<uchar*>(obri.data()) + 22);
    struct Pripad {
        const char* co;
        std::function<void(const QString&)> vyrob;
    };
    const Pripad pripady[] = {
        {"empty", [](const QString& c) { QFile s(c); s.open(QIODevice::WriteOnly); }},
        {"cut off", [](const QString& c) {
             QFile s(c);
             s.open(QIODevice::WriteOnly);
             s.write(bitmapa(24, 0x00FF00).left(3000));
         }},
        {"a top-down header claiming 100000 x 100000", [&](const QString& c) {
             QFile s(c);
             s.open(QIODevice::WriteOnly);
             s.write(obri);
         }},
        {"a named pipe", [](const QString& c) { ::mkfifo(QFile::encodeName(c).constData(), 0644); }},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        ProgramovaSlozka slozka;
        slozka.averzy();
        slozka.slozka(QStringLiteral("Reverzy"));
        c.vyrob(slozka.cesta() + QStringLiteral("Reverzy/Standardní.bmp"));
        hlaseni.clear();
        TForm1 f(slozka.cesta());
        ASSERT_TRUE(f.spusteno());
        EXPECT_TRUE(hlaseni.isEmpty());
        EXPECT_TRUE(pomoc::stejne(chybovaKarta(QStringLiteral("Reverz")), f.Image13->obraz));
        EXPECT_TRUE(slozka.nastaveni().contains("reverz=" + STANDARDNI));
    }

    // A folder is no back: with nothing else in "Reverzy" the game cannot start.
    ProgramovaSlozka slozka;
    slozka.averzy();
    slozka.slozka(QStringLiteral("Reverzy/Standardní.bmp"));
    hlaseni.clear();
    TForm1 f(slozka.cesta());
    EXPECT_FALSE(f.spusteno());
    EXPECT_EQ(hlaseni, QStringList{QStringLiteral("Nebyly nalezeny žádné reverzy, program bude ukončen.")});
    EXPECT_FALSE(QFile::exists(slozka.cestaNastaveni()));
}

// --- card folders ---

// Every picture is looked up on every throw; with the names on disk in other
// letters each lookup has to search the listing of thousands of entries.
TEST_F(Hostile, AFaceSetWithThousandsOfEntriesStartsAndPlays)
{
    p.averzy();
    p.reverz();
    QDir sada(p.cesta() + QStringLiteral("Averzy/Standardní"));
    for (const QString& jmeno : sada.entryList(QDir::Files))
        ASSERT_TRUE(sada.rename(jmeno, jmeno.toUpper()));
    for (int i = 0; i < 3000; ++i) {
        QFile s(sada.filePath(QStringLiteral("%1.bmp").arg(i, 4, 10, QLatin1Char('0'))));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    }
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(sada.mkdir(QStringLiteral("slozka%1").arg(i)));

    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    EXPECT_TRUE(hlaseni.isEmpty());
    EXPECT_EQ(f.Image12->obraz.pixel(35, 60), ProgramovaSlozka::barva(QStringLiteral("F")));
    f.hra.hodit = 1000000;
    f.hra.stul.balik[31] = "Kd";
    f.Button1Click();
    EXPECT_EQ(f.Image12->obraz.pixel(35, 60), ProgramovaSlozka::barva(QStringLiteral("Kd")));
}

// Links that point at themselves or at each other are no face sets; a link
// back to "Averzy" itself is one, but the listing never descends into it.
TEST_F(Hostile, SymbolicLinkLoopsInTheFaceFolderAreNoFaceSets)
{
    p.averzy(QStringLiteral("Averzy/Zeleny"));
    p.reverz();
    const QString averzy = p.cesta() + QStringLiteral("Averzy/");
    ASSERT_TRUE(QFile::link(QStringLiteral("Smycka"), averzy + QStringLiteral("Smycka")));
    ASSERT_TRUE(QFile::link(QStringLiteral("Kruh2"), averzy + QStringLiteral("Kruh1")));
    ASSERT_TRUE(QFile::link(QStringLiteral("Kruh1"), averzy + QStringLiteral("Kruh2")));
    ASSERT_TRUE(QFile::link(QStringLiteral("."), averzy + QStringLiteral("Zpet")));
    p.nastaveni("[nastaveni]\r\naverz=Smycka\r\n");

    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    EXPECT_EQ(f.averz, QStringLiteral("Zeleny"));
    EXPECT_EQ(hlaseni, QStringList{QStringLiteral(
        "Nebyly nalezeny zvolené averzy (\"Smycka\"), a proto byly zvoleny averzy \"Zeleny\".")});
    EXPECT_TRUE(p.nastaveni().startsWith("[nastaveni]\r\naverz=Zeleny\r\n"));
    EXPECT_EQ(f.Image12->obraz.pixel(35, 60), ProgramovaSlozka::barva(QStringLiteral("F")));
}

// --- the player's own card folders of an installed game ---

class HostileInstalace : public NaInstalaci {};

QStringList polozky(const QComboBox* c)
{
    QStringList v;
    for (int i = 0; i < c->count(); ++i)
        v << c->itemText(i);
    return v;
}

// The per-user "Averzy" and "Reverzy" follow the rules of the program
// folder's: links are followed, what cannot be read or is no picture folder
// is passed over, and nothing ever waits. The shipped sets always remain.
TEST_F(HostileInstalace, OddPerUserCardFoldersFollowTheProgramFoldersRules)
{
    p.averzy();
    p.reverz();
    zamkni();
    const QString averzy = data() + QStringLiteral("Averzy");
    const QString reverzy = data() + QStringLiteral("Reverzy");
    const QString jinde = cestaDomova() + QStringLiteral("jinde");
    const QRgb CIZI = qRgb(90, 10, 160);
    auto fifo = [](const QString& c) { ::mkfifo(QFile::encodeName(c).constData(), 0644); };
    auto prazdny = [](const QString& c) { QFile(c).open(QIODevice::WriteOnly); };
    QImage chybaReverzu;
    obrazky::chyba(chybaReverzu, QStringLiteral("Reverz"));

    struct Pripad {
        const char* co;
        std::function<void()> vyrob;
        QStringList sady, zadni;   // the settings dialog's lists
        QRgb rub;                  // the back drawn; 0: the error card "Reverz"
    };
    const QStringList SHIPPED{QStringLiteral("Standardní")};
    const Pripad pripady[] = {
        {"links to folders elsewhere",
         [&] {
             QDir(averzy).removeRecursively();
             QDir(reverzy).removeRecursively();
             ProgramovaSlozka::jednobarevnaSada(jinde + QStringLiteral("/sady/Cizí"), CIZI);
             ProgramovaSlozka::jednobarevnyReverz(jinde + QStringLiteral("/ruby/Cizí.bmp"), CIZI);
             QFile::link(jinde + QStringLiteral("/sady"), averzy);
             QFile::link(jinde + QStringLiteral("/ruby"), reverzy);
         },
         {QStringLiteral("Cizí"), QStringLiteral("Standardní")}, {QStringLiteral("Cizí"), QStringLiteral("Standardní")},
         ProgramovaSlozka::barvaReverzu()},
        {"links to themselves",
         [&] {
             QDir(averzy).removeRecursively();
             QDir(reverzy).removeRecursively();
             QFile::link(averzy, averzy);
             QFile::link(reverzy, reverzy);
         },
         SHIPPED, SHIPPED, ProgramovaSlozka::barvaReverzu()},
        {"links to nowhere",
         [&] {
             QDir(averzy).removeRecursively();
             QDir(reverzy).removeRecursively();
             QFile::link(jinde + QStringLiteral("/nic"), averzy);
             QFile::link(jinde + QStringLiteral("/nic"), reverzy);
         },
         SHIPPED, SHIPPED, ProgramovaSlozka::barvaReverzu()},
        {"files in the folders' places",
         [&] {
             QDir(averzy).removeRecursively();
             QDir(reverzy).removeRecursively();
             prazdny(averzy);
             prazdny(reverzy);
         },
         SHIPPED, SHIPPED, ProgramovaSlozka::barvaReverzu()},
        // Root reads them all the same; anybody else sees nothing in them.
        {"folders nobody may read",
         [&] {
             ProgramovaSlozka::jednobarevnaSada(averzy + QStringLiteral("/Moje"), CIZI);
             QFile::setPermissions(averzy, {});
             QFile::setPermissions(reverzy, {});
         },
         jsemRoot() ? QStringList{QStringLiteral("Moje"), QStringLiteral("Standardní")} : SHIPPED, SHIPPED,
         ProgramovaSlozka::barvaReverzu()},
        // Only a folder is a face set and only a name the game accepts is
        // listed; a pipe named as a back is listed and, chosen, would show the
        // error card without waiting. Of a name in both places the player's
        // own wins, also when it is broken.
        {"junk",
         [&] {
             prazdny(averzy + QStringLiteral("/Standardní"));
             QDir().mkpath(averzy + QStringLiteral("/a\\b"));
             QDir().mkpath(averzy + QStringLiteral("/.skryta"));
             fifo(averzy + QStringLiteral("/roura"));
             QFile::link(QStringLiteral("Smycka"), averzy + QStringLiteral("/Smycka"));
             prazdny(reverzy + QStringLiteral("/STANDARDNÍ.BMP"));
             prazdny(reverzy + QStringLiteral("/.bmp"));
             prazdny(reverzy + QStringLiteral("/c\\d.bmp"));
             fifo(reverzy + QStringLiteral("/roura.bmp"));
             QDir().mkpath(reverzy + QStringLiteral("/slozka.bmp"));
         },
         SHIPPED, {QStringLiteral("roura"), QStringLiteral("slozka"), QStringLiteral("STANDARDNÍ")}, 0},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        QDir(cestaDomova()).removeRecursively();
        QDir().mkpath(cestaDomova());
        QDir().mkpath(averzy);
        QDir().mkpath(reverzy);
        c.vyrob();
        hlaseni.clear();
        {
            TForm1 f(p.cesta());
            ASSERT_TRUE(f.spusteno());
            EXPECT_TRUE(hlaseni.isEmpty()) << hlaseni.join(u'|').toStdString();
            EXPECT_EQ(f.averz, QStringLiteral("Standardní"));
            EXPECT_EQ(f.Image12->obraz.pixel(35, 60), ProgramovaSlozka::barva(QStringLiteral("F")));
            if (c.rub)
                EXPECT_EQ(f.Image13->obraz.pixel(35, 60), c.rub);
            else
                EXPECT_TRUE(pomoc::stejne(chybaReverzu, f.Image13->obraz));
            TForm2 d;
            Form2 = &d;
            d.FormShow();
            EXPECT_EQ(polozky(d.ComboBox1), c.sady);
            EXPECT_EQ(polozky(d.ComboBox2), c.zadni);
            Form2 = nullptr;
        }
        QFile::setPermissions(averzy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(reverzy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// --- the player's record ---

// The player wins at once: one card on the table, and it fits the heap.
void vyhrajHrac(TForm1& f)
{
    f.hra.hodit = 1000000;
    f.hra.stul.balik[31] = "7a";
    f.Button1Click();
    for (int n = 1; n <= 5; ++n)
        f.hra.stul.hrac(n).karty = {};
    f.hra.stul.hrac1.karty = {"8c"};
    f.hra.klikNa(5);
}

// A record broken by hand starts from its sound figures; start-up leaves the
// section as it is, and the next game's write keeps every line it does not own.
TEST_F(Hostile, AJunkRecordStartsFromItsSoundFiguresAndKeepsItsForeignLines)
{
    const QByteArray obsah = "[nastaveni]\r\n" + DVA_KLICE
        + "[statistika]\r\n; hand-edited\r\nodehrano=abc\r\nvyhral=-4\r\nprohral=1000000000000000\r\n"
          "nedohrano=2\r\nhra1=1;2;3\r\nhra2=300;250;5;1;9000;p\r\nmoje=x\r\n";
    p.averzy();
    p.reverz();
    p.nastaveni(obsah);
    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    EXPECT_TRUE(hlaseni.isEmpty());
    EXPECT_EQ(p.nastaveni(), obsah);
    const game::Souhrn& s = f.hra.statistika.souhrn;
    EXPECT_EQ(s.odehrano + s.vyhral + s.prohral, 0);
    EXPECT_EQ(s.nedohrano, 2);
    ASSERT_EQ(s.posledni.size(), 1u);
    EXPECT_EQ(s.posledni.front().median, 300);

    vyhrajHrac(f);
    EXPECT_EQ(hlaseni, QStringList{QStringLiteral("Vyhrál jsi")});
    const QByteArray potom = p.nastaveni();
    for (const char* radek : {"[statistika]\r\n; hand-edited\r\nodehrano=1\r\nvyhral=1\r\nprohral=0\r\nnedohrano=2\r\nhra1=",
                              "\r\nhra2=300;250;5;1;9000;p\r\nmoje=x\r\nserie=1\r\n"})
        EXPECT_TRUE(potom.contains(radek)) << radek << "\n" << potom.toStdString();
    EXPECT_TRUE(potom.startsWith("[nastaveni]\r\n" + DVA_KLICE));
}

// A delay or a reaction time no game sets, only a hand-edited file, at
// either end of int: the game starts, and the statistics window works every
// figure out in full. A delay below none is none: the computer looks at once.
TEST_F(Hostile, DelaysAndReactionsAtTheEndsOfIntGiveSensibleFigures)
{
    struct Pripad {
        const char* hodit;
        const char* median;   // of the one game kept
        int hra;              // the delay played
        QString veta;
        int tempo;            // the delay "Hrát mým tempem" then sets
    };
    const Pripad pripady[] = {
        {"2147483647", "500", 2147483647,
         "Váš medián reakce je 500 ms, počítač hází po 2147483647 ms: jste o 2147483147 ms rychlejší než on.", 500},
        {"-2147483648", "500", 0, "Váš medián reakce je 500 ms, počítač hází po 0 ms: počítač je o 500 ms rychlejší než vy.",
         500},
        {"0", "2147483647", 0,
         "Váš medián reakce je 2147483647 ms, počítač hází po 0 ms: počítač je o 2147483647 ms rychlejší než vy.", 5000},
        {"2147483647", "2147483647", 2147483647,
         "Váš medián reakce je 2147483647 ms a počítač hází po stejných 2147483647 ms: jste stejně rychlí.", 5000},
    };
    p.averzy();
    p.reverz();
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.hodit);
        p.nastaveni("[nastaveni]\r\nhodit=" + QByteArray(c.hodit) + "\r\n" + DVA_KLICE + "[statistika]\r\nodehrano=1\r\nprohral=1\r\n"
                    "hra1=" + QByteArray(c.median) + ";" + QByteArray(c.median) + ";15;0;9223372036854775807;p\r\n");
        TForm1 f(p.cesta());
        ASSERT_TRUE(f.spusteno());
        EXPECT_EQ(f.hra.hodit, c.hra);
        TForm6 okno;
        okno.show();
        EXPECT_EQ(okno.Label10->text(), c.veta);
        okno.Button2->click();
        EXPECT_EQ(f.hra.hodit, c.tempo);
    }
    EXPECT_TRUE(hlaseni.isEmpty()) << hlaseni.join(u'|').toStdString();
}

// A file that cannot be written, from the start or since: the record lives
// for the run and nothing more is said than at start-up.
TEST_F(Hostile, AnUnwritableFileKeepsTheRecordForTheRunWithoutAWord)
{
    for (bool odZacatku : {true, false}) {
        SCOPED_TRACE(odZacatku ? "read-only from the start" : "read-only since start-up");
        ProgramovaSlozka slozka;
        slozka.averzy();
        slozka.reverz();
        const QByteArray obsah = "[nastaveni]\r\n" + DVA_KLICE + "[statistika]\r\nvyhral=4\r\nserie=4\r\n";
        slozka.nastaveni(obsah);
        if (odZacatku)
            QFile::setPermissions(slozka.cestaNastaveni(), QFile::ReadOwner);
        hlaseni.clear();
        TForm1 f(slozka.cesta());
        ASSERT_TRUE(f.spusteno());
        if (!odZacatku)
            QFile::setPermissions(slozka.cestaNastaveni(), QFile::ReadOwner);
        hlaseni.clear();
        vyhrajHrac(f);
        f.Button2Click();
        EXPECT_EQ(hlaseni, QStringList{QStringLiteral("Vyhrál jsi")});
        EXPECT_EQ(f.hra.statistika.souhrn.vyhral, 5);
        EXPECT_EQ(f.hra.statistika.souhrn.nejdelsiSerie, 5);
        EXPECT_EQ(slozka.nastaveni(), obsah);
        QFile::setPermissions(slozka.cestaNastaveni(), QFile::ReadOwner | QFile::WriteOwner);
    }
}

}  // namespace
