// The default card pictures in the program folder: complete face sets, the
// shared card outline on every picture, faces told apart, the suits' colours,
// the sixteen colours the help text promises, the program icons of every
// size, and a generator that writes the same bytes every time.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads the card pictures straight from the program folder, whose path is fixed at build time, and
// checks them with Qt's image loader pixel by pixel. The helpers build the expected file names
// from the card codes, list folders sorted by name and read whole files, giving an empty array
// when a file cannot be opened. The generator tests run the card program as a child process, once
// into a temporary folder and twice for the emblem and icon. They compare its output byte for byte
// with the shipped files, so the shipped pictures must match what the generator writes now.
const QString PROGRAM = QStringLiteral(FRNDAL_PROGRAM_DIR);
// Both face sets share the same file names, and every face test loops over these two folders under
// Averzy.
const QStringList SADY = {QStringLiteral("Standardní"), QStringLiteral("Velké")};

// Pairs each of the 13 characters with each of the 4 letters, letter last: 52 two-character codes
// in rank-major order, starting 2a, 2b, 2c, 2d, 3a.
QStringList kodyKaret()
{
    QStringList kody;
    for (QChar h : QStringLiteral("234567890JQKA"))
        for (QChar b : QStringLiteral("abcd"))
            kody << QString(h) + b;
    return kody;
}

QString slozkaSady(const QString& sada) { return PROGRAM + "/Averzy/" + sada; }

QStringList soubory(const QString& slozka)
{
    // Only plain files, sorted by name, so subfolders are ignored and two listings of equal
    // folders compare equal.
    return QDir(slozka).entryList(QDir::Files, QDir::Name);
}

QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    // A missing or unreadable file yields an empty array rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every picture file of the program folder: the faces of both sets and the backs.
QStringList vsechnyObrazky()
{
    QStringList vse;
    for (const QString& sada : SADY)
        for (const QString& s : soubory(slozkaSady(sada)))
            vse << slozkaSady(sada) + "/" + s;
    // Backs come after both face sets. The paths stay absolute so the generator test can cut off
    // the PROGRAM prefix.
    for (const QString& s : soubory(PROGRAM + "/Reverzy"))
        vse << PROGRAM + "/Reverzy/" + s;
    return vse;
}

// Where the picture breaks the card outline, described for the failure message.
QString chybaObrysu(const QImage& obraz)
{
    // A picture that is not 71 by 96 fails before any pixel is read, which also keeps every
    // coordinate below in range.
    if (obraz.size() != QSize(71, 96))
        return QStringLiteral("size %1 x %2").arg(obraz.width()).arg(obraz.height());
    const QRgb zelena = qRgb(0, 128, 0);
    const QRgb cerna = qRgb(0, 0, 0);
    const auto spatne = [&](int x, int y, QRgb ma) -> QString {
        if (obraz.pixel(x, y) == ma)
            return {};
        // Reports the colour as six hex digits without alpha, so a white pixel shows as #ffffff.
        return QStringLiteral("pixel (%1,%2) is #%3").arg(x).arg(y).arg(obraz.pixel(x, y) & 0xffffff, 6, 16,
                                                                         QLatin1Char('0'));
    };
    // Three green pixels at each corner round off the card: the corner pixel and its two
    // neighbours along the edges.
    const QList<QPoint> rohy = {{0, 0},  {1, 0},  {0, 1},  {69, 0}, {70, 0},  {70, 1},
                                {0, 94}, {0, 95}, {1, 95}, {69, 95}, {70, 95}, {70, 94}};
    for (QPoint r : rohy)
        if (QString s = spatne(r.x(), r.y(), zelena); !s.isEmpty())
            return s;
    // Just inside each rounded corner the outline turns, with one black pixel diagonal to the
    // corner pixel.
    for (QPoint r : QList<QPoint>{{1, 1}, {69, 1}, {1, 94}, {69, 94}})
        if (QString s = spatne(r.x(), r.y(), cerna); !s.isEmpty())
            return s;
    // The top and bottom rows are black between the green corners, for x from 2 to 68.
    for (int x = 2; x <= 68; ++x)
        for (int y : {0, 95})
            if (QString s = spatne(x, y, cerna); !s.isEmpty())
                return s;
    // The left and right columns are black for y from 2 to 93. Only the first failing pixel found
    // is reported.
    for (int y = 2; y <= 93; ++y)
        for (int x : {0, 70})
            if (QString s = spatne(x, y, cerna); !s.isEmpty())
                return s;
    return {};
}

// Red must beat both green and blue by more than 80. (200, 100, 100) counts. (200, 130, 0) does
// not, since 200 is not above 210.
bool cervenavy(QRgb b) { return qRed(b) > qGreen(b) + 80 && qRed(b) > qBlue(b) + 80; }

int pocetCervenavych(const QImage& obraz)
{
    int pocet = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            pocet += cervenavy(obraz.pixel(x, y));
    return pocet;
}

TEST(Karty, EachFaceSetHoldsExactlyItsFiftyThreePictures)
{
    QStringList cekane;
    for (const QString& kod : kodyKaret())
        cekane << kod + ".bmp";
    cekane << QStringLiteral("F.bmp");
    cekane.sort();
    for (const QString& sada : SADY) {
        SCOPED_TRACE(sada.toStdString());
        QStringList skutecne = soubory(slozkaSady(sada));
        skutecne.sort();
        EXPECT_EQ(skutecne, cekane);
    }
}

TEST(Karty, BacksIncludeStandardniAndAtLeastThree)
{
    const QStringList ruby = soubory(PROGRAM + "/Reverzy");
    EXPECT_GE(ruby.size(), 3);
    EXPECT_TRUE(ruby.contains(QStringLiteral("Standardní.bmp")));
    for (const QString& r : ruby)
        EXPECT_TRUE(r.endsWith(QLatin1String(".bmp"))) << r.toStdString();
}

TEST(Karty, EveryPictureHasTheCardOutline)
{
    const QStringList vse = vsechnyObrazky();
    // Two face sets of 53 plus the three backs the previous test demands give a minimum of 109, so
    // an empty or unreadable folder cannot pass without checks.
    ASSERT_GE(vse.size(), 2 * 53 + 3);
    for (const QString& soubor : vse) {
        QImage obraz;
        ASSERT_TRUE(obraz.load(soubor, "BMP")) << soubor.toStdString();
        EXPECT_EQ(chybaObrysu(obraz).toStdString(), "") << soubor.toStdString();
    }
}

TEST(Karty, NoTwoPicturesOfASetAreAlike)
{
    for (const QString& sada : SADY) {
        QHash<QByteArray, QString> videne;
        for (const QString& s : soubory(slozkaSady(sada))) {
            const QImage obraz(slozkaSady(sada) + "/" + s);
            // Hashes 71 × 96 × 4 = 27264 bytes of 32-bit pixels, the whole picture, since a
            // 284-byte row needs no padding. Equal hashes therefore mean equal pixels even when
            // the files differ.
            const QByteArray otisk = QCryptographicHash::hash(
                QByteArray(reinterpret_cast<const char*>(obraz.convertToFormat(QImage::Format_RGB32).constBits()),
                           71 * 96 * 4),
                QCryptographicHash::Sha1);
            EXPECT_FALSE(videne.contains(otisk))
                << (sada + ": " + s + " = " + videne.value(otisk)).toStdString();
            videne.insert(otisk, s);
        }
    }
}

// Hearts and diamonds are red; spades and clubs carry no red on their number
// cards and aces (a court figure may wear a red jewel).
TEST(Karty, RedSuitsAreRedBlackSuitsCarryNoRed)
{
    for (const QString& sada : SADY)
        for (const QString& kod : kodyKaret()) {
            const QImage obraz(slozkaSady(sada) + "/" + kod + ".bmp");
            const int cervene = pocetCervenavych(obraz);
            // Codes ending in a or b are the red suits. The court check uses the first character.
            const bool cervenaBarva = kod[1] == 'a' || kod[1] == 'b';
            const bool figura = QStringLiteral("JQK").contains(kod[0]);
            const std::string jmeno = (sada + "/" + kod).toStdString();
            if (cervenaBarva) {
                // More than 20 reddish pixels are required, so a stray one cannot pass as a red
                // suit.
                EXPECT_GT(cervene, 20) << jmeno;
            } else if (!figura) {
                EXPECT_EQ(cervene, 0) << jmeno;
            }
        }
}

// The help text tells players that the standard set gets by with 16 colours.
TEST(Karty, StandardSetUsesAtMostSixteenColours)
{
    QSet<QRgb> barvy;
    // Colours are collected over the whole set, not per picture, so the limit of 16 holds for all
    // its pictures together.
    for (const QString& s : soubory(slozkaSady(QStringLiteral("Standardní")))) {
        const QImage obraz = QImage(slozkaSady(QStringLiteral("Standardní")) + "/" + s)
                                 .convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                barvy.insert(obraz.pixel(x, y));
    }
    EXPECT_LE(barvy.size(), 16);
}

TEST(Karty, EmblemAndIconLoad)
{
    QImage znak;
    ASSERT_TRUE(znak.load(QStringLiteral(FRNDAL_ZDROJE "/znak.jpg"), "JPG"));
    EXPECT_EQ(znak.size(), QSize(35, 64));
    QImage ikona;
    ASSERT_TRUE(ikona.load(QStringLiteral(FRNDAL_ZDROJE "/frndal.png"), "PNG"));
    EXPECT_TRUE(ikona.size() == QSize(64, 64) || ikona.size() == QSize(128, 128));
}

// Every size of the icon theme is drawn at that size; the small ones, where
// a blended edge shows most, draw the F on whole pixels: its red has no
// half-tones.
TEST(Karty, IconsAtEverySizeWithASharpF)
{
    const QString ikony = QStringLiteral(FRNDAL_IKONY);
    for (int velikost : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(velikost);
        QImage ikona;
        ASSERT_TRUE(ikona.load(ikony + QStringLiteral("/%1x%1/apps/frndal.png").arg(velikost), "PNG"));
        EXPECT_EQ(ikona.size(), QSize(velikost, velikost));
        // The centre pixel must be fully opaque.
        EXPECT_EQ(qAlpha(ikona.pixel(velikost / 2, velikost / 2)), 255);
        if (velikost > 32)
            continue;
        QSet<QRgb> cervene;
        for (int y = 0; y < velikost; ++y)
            for (int x = 0; x < velikost; ++x) {
                const QColor c = ikona.pixelColor(x, y);
                // Only clearly red pixels, with red above green by more than 40, are gathered. The
                // set must then hold exactly that one shade, so any blended half-tone fails.
                if (c.red() > c.green() + 40)
                    cervene.insert(c.rgb());
            }
        EXPECT_EQ(cervene, QSet<QRgb>{qRgb(208, 0, 0)});
    }
    // The scalable icon is checked as text only: its 64-unit view box and a closing tag at the
    // end.
    const QByteArray svg = obsah(ikony + QStringLiteral("/scalable/apps/frndal.svg"));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 64 64\"")) << svg.left(200).toStdString();
    EXPECT_TRUE(svg.trimmed().endsWith("</svg>"));
}

int spust(const QStringList& argumenty)
{
    QProcess generator;
    generator.start(QStringLiteral(FRNDAL_KARTY), argumenty);
    // Waits at most 60 seconds. A timeout or a crash gives -1, which matches no expected exit
    // code.
    if (!generator.waitForFinished(60000) || generator.exitStatus() != QProcess::NormalExit)
        return -1;
    return generator.exitCode();
}

// A second run into a fresh folder writes the very same files, byte for byte.
TEST(Generator, WritesTheSameBytesEveryRun)
{
    QTemporaryDir docasna;
    ASSERT_TRUE(docasna.isValid());
    ASSERT_EQ(spust({docasna.path()}), 0);
    const QStringList vse = vsechnyObrazky();
    for (const QString& soubor : vse) {
        // Cutting off the program-folder prefix keeps the relative path, such as
        // /Averzy/Velké/2a.bmp, and places it under the temporary folder.
        const QString novy = docasna.path() + soubor.mid(PROGRAM.size());
        EXPECT_EQ(obsah(novy), obsah(soubor)) << soubor.toStdString();
    }
    QDir koren(docasna.path());
    // The byte loop only visits shipped files, so the back listings are compared as well to catch
    // an extra or missing back.
    EXPECT_EQ(soubory(docasna.path() + "/Reverzy"), soubory(PROGRAM + "/Reverzy"));

    // Two runs use different output names. Equal, non-empty files then show that the emblem and
    // icon come out the same each time.
    ASSERT_EQ(spust({QStringLiteral("--znak"), koren.filePath("a.jpg"), QStringLiteral("--ikona"),
                     koren.filePath("a.png")}),
              0);
    ASSERT_EQ(spust({QStringLiteral("--znak"), koren.filePath("b.jpg"), QStringLiteral("--ikona"),
                     koren.filePath("b.png")}),
              0);
    EXPECT_FALSE(obsah(koren.filePath("a.jpg")).isEmpty());
    EXPECT_EQ(obsah(koren.filePath("a.jpg")), obsah(koren.filePath("b.jpg")));
    EXPECT_FALSE(obsah(koren.filePath("a.png")).isEmpty());
    EXPECT_EQ(obsah(koren.filePath("a.png")), obsah(koren.filePath("b.png")));
}

TEST(Generator, FailsWhereItCannotWriteOrIsMisused)
{
    QTemporaryDir docasna;
    ASSERT_TRUE(docasna.isValid());
    // The program folder is a plain file, so no card folder can be made in it.
    const QString soubor = docasna.filePath(QStringLiteral("soubor"));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Expected: 1 when writing fails, 2 with no arguments or an unknown option.
    EXPECT_EQ(spust({soubor}), 1);
    EXPECT_EQ(spust({}), 2);
    EXPECT_EQ(spust({QStringLiteral("--nic"), QStringLiteral("x")}), 2);
}

}  // namespace
