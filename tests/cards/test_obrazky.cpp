/*
 * Exercises the card picture functions: `nacti` loading a file into a target image, `chyba`
 * drawing the error card, and `ukaz`, which falls back to the error card through a scratch image.
 * The helpers write bitmaps and PNGs by hand so that headers can claim sizes their data never
 * backs. Each failing load must leave the target exactly as it was. A successful load must give an
 * RGB32 card of SIRKA x VYSKA.
 */
#include "cards/obrazky.h"
#include "pomoc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

using obrazky::SIRKA;
using obrazky::VYSKA;
using obrazky::ZELENA;

constexpr QRgb CERNA = qRgb(0, 0, 0);
constexpr QRgb BILA = qRgb(255, 255, 255);
constexpr QRgb CERVENA = qRgb(255, 0, 0);

// Returns an empty array when the file cannot be opened, so a missing file reads as zero bytes.
QByteArray obsah(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT inside a void helper returns only from this helper; the failure is still recorded against
// the running test.
void zapis(const QString& cesta, const QByteArray& data)
{
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

// A bitmap header that claims a picture of `sirka` x `vyska` at 24 bits.
QByteArray hlavickaBmp(qint32 sirka, qint32 vyska)
{
    // The 54 bytes are the 14-byte file header plus the 40-byte info header. The pixel data offset
    // is 54, the info header size 40, with one plane at 24 bits. The file size stays zero and no
    // pixels follow.
    QByteArray h(54, '\0');
    auto* d = reinterpret_cast<uchar*>(h.data());
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(54, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(sirka, d + 18);
    qToLittleEndian<qint32>(vyska, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(24, d + 28);
    return h;
}

// Bitwise CRC-32 with the reflected polynomial 0xEDB88320, the checksum PNG chunks carry, so a
// decoder accepts the header and meets the huge size.
quint32 crc32(const QByteArray& data)
{
    quint32 c = 0xFFFFFFFFu;
    for (const char z : data) {
        c ^= uchar(z);
        for (int i = 0; i < 8; ++i)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A PNG whose header claims 100000 x 100000 pixels, with no pixel data.
QByteArray obriPng()
{
    // A chunk's CRC covers its type and data, so `ihdr` holds "IHDR" followed by the 13 data
    // bytes. Width sits at offset 4, height at 8, and the compression, filter and interlace bytes
    // stay zero.
    QByteArray ihdr("IHDR");
    ihdr.append(QByteArray(13, '\0'));
    auto* d = reinterpret_cast<uchar*>(ihdr.data());
    qToBigEndian<quint32>(100000, d + 4);
    qToBigEndian<quint32>(100000, d + 8);
    d[12] = 8;   // bits per sample
    d[13] = 2;   // colour
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    uchar delka[4];
    qToBigEndian<quint32>(13, delka);
    png.append(reinterpret_cast<const char*>(delka), 4);
    png.append(ihdr);
    uchar crc[4];
    qToBigEndian<quint32>(crc32(ihdr), crc);
    png.append(reinterpret_cast<const char*>(crc), 4);
    return png;
}

class Nacti : public ::testing::Test {
protected:
    // Every test writes into this directory, so nothing runs without it.
    void SetUp() override { ASSERT_TRUE(d.isValid()); }
    QTemporaryDir d;
};

TEST_F(Nacti, GivesTheTopLeftOfAPictureUnscaledOnGreen)
{
    struct Pripad {
        const char* jmeno;
        int sirka, vyska;
        QImage::Format format;
    };
    // Covers an exact fit, a larger picture that is cropped, a smaller one that leaves blank card
    // around it, a 4096-pixel row, and palette and one-bit sources.
    const Pripad pripady[] = {
        {"presna", 71, 96, QImage::Format_RGB32},
        {"velka", 100, 120, QImage::Format_RGB32},
        {"mala", 40, 50, QImage::Format_RGB32},
        {"siroka", 4096, 1, QImage::Format_RGB32},
        {"paleta", 71, 96, QImage::Format_Indexed8},
        {"cernobila", 71, 96, QImage::Format_Mono},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        const QImage zdroj = pomoc::vzor(p.sirka, p.vyska, 100).convertToFormat(p.format);
        const QString cesta = d.filePath(QString::fromUtf8(p.jmeno) + ".bmp");
        ASSERT_TRUE(zdroj.save(cesta, "BMP"));

        // The expected card is the blank one with the overlap copied in. For "mala", 40 x 50
        // source pixels are copied and the rest stays as `prazdna` gives it.
        QImage ma = obrazky::prazdna();
        for (int y = 0; y < std::min(p.vyska, VYSKA); ++y)
            for (int x = 0; x < std::min(p.sirka, SIRKA); ++x)
                ma.setPixel(x, y, zdroj.pixel(x, y));

        QImage cil;
        ASSERT_TRUE(obrazky::nacti(cesta, cil));
        EXPECT_EQ(cil.format(), QImage::Format_RGB32);
        EXPECT_TRUE(pomoc::stejne(ma, cil));
    }
}

TEST_F(Nacti, RefusesWhatIsNoWholePictureAndKeepsTheTarget)
{
    const QString dobry = d.filePath("dobry.bmp");
    ASSERT_TRUE(pomoc::vzor(SIRKA, VYSKA, 100).save(dobry, "BMP"));
    const QByteArray bajty = obsah(dobry);
    // Rows pad to four bytes: (4097 * 3 + 3) / 4 * 4 = 12292, exactly one full row. The data is
    // complete, so only the width sets it apart from the 4096-wide case that loads.
    QByteArray siroka = hlavickaBmp(4097, 1);
    siroka.append(QByteArray((4097 * 3 + 3) / 4 * 4, '\x40'));

    const std::pair<const char*, std::function<void(const QString&)>> pripady[] = {
        {"missing", [](const QString&) {}},
        {"empty", [](const QString& c) { zapis(c, {}); }},
        {"header only", [&](const QString& c) { zapis(c, bajty.left(30)); }},
        {"half the rows", [&](const QString& c) { zapis(c, bajty.left(bajty.size() / 2)); }},
        {"last byte missing", [&](const QString& c) { zapis(c, bajty.chopped(1)); }},
        {"text", [](const QString& c) { zapis(c, "2a\r\nthis is no picture\r\n"); }},
        {"folder", [](const QString& c) { ASSERT_TRUE(QDir().mkdir(c)); }},
        {"4097 wide", [&](const QString& c) { zapis(c, siroka); }},
        {"bitmap claiming 100000 x 100000",
         [](const QString& c) { zapis(c, hlavickaBmp(100000, 100000) + QByteArray(4096, '\0')); }},
        {"png claiming 100000 x 100000", [](const QString& c) { zapis(c, obriPng()); }},
    };
    int i = 0;
    for (const auto& [popis, vyrob] : pripady) {
        SCOPED_TRACE(popis);
        // A numbered subfolder per case keeps every file named 2a.bmp and lets the "folder" case
        // make a directory at that path.
        const QString cesta = d.filePath(QString("%1/2a.bmp").arg(i++));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(cesta).path()));
        vyrob(cesta);

        // A patterned target shows any partial write that a refused load might make.
        const QImage predtim = pomoc::vzor(SIRKA, VYSKA, 7);
        QImage cil = predtim;
        EXPECT_FALSE(obrazky::nacti(cesta, cil));
        EXPECT_TRUE(pomoc::stejne(predtim, cil));
    }
}

// The error card: outline and black exactly, everything else white or the red text.
TEST(Chyba, DrawsTheCardOutlineWithRedTextOnWhite)
{
    // Three pixels at each corner are cut off the card and must stay green.
    const QPoint zelene[] = {{0, 0}, {1, 0}, {0, 1}, {69, 0}, {70, 0}, {70, 1},
                             {0, 94}, {0, 95}, {1, 95}, {69, 95}, {70, 95}, {70, 94}};
    auto ocekavana = [&](int x, int y) -> QRgb {
        for (const QPoint& b : zelene)
            if (b == QPoint(x, y))
                return ZELENA;
        // The edges run from 2 to 68 across and from 2 to 93 down, with one diagonal pixel closing
        // each corner.
        if (((y == 0 || y == 95) && x >= 2 && x <= 68) || ((x == 0 || x == 70) && y >= 2 && y <= 93)
            || QPoint(x, y) == QPoint(1, 1) || QPoint(x, y) == QPoint(69, 1)
            || QPoint(x, y) == QPoint(1, 94) || QPoint(x, y) == QPoint(69, 94))
            return CERNA;
        return BILA;
    };

    for (const char* jmeno : {"2a.bmp", "F.bmp", "Reverz", "", "velmi_dlouhe_jmeno_obrazku_WWW.bmp"}) {
        SCOPED_TRACE(jmeno);
        QImage cil;
        obrazky::chyba(cil, QString::fromUtf8(jmeno));
        ASSERT_EQ(cil.size(), QSize(SIRKA, VYSKA));
        ASSERT_EQ(cil.format(), QImage::Format_RGB32);

        int cervenychNahore = 0;   // "Chyba:"
        int cervenychDole = 0;     // the name
        for (int y = 0; y < VYSKA; ++y)
            for (int x = 0; x < SIRKA; ++x) {
                const QRgb ma = ocekavana(x, y);
                const QRgb je = cil.pixel(x, y);
                // Red may replace only expected white and only from row 22 down. Rows above 49
                // count as the caption and rows below as the name.
                if (ma == BILA && je == CERVENA) {
                    EXPECT_GE(y, 22) << x;
                    ++(y < 49 ? cervenychNahore : cervenychDole);
                } else {
                    ASSERT_EQ(je, ma) << "(" << x << "," << y << ")";
                }
            }
        EXPECT_GT(cervenychNahore, 40);
        // An empty name must leave the lower half without red.
        if (*jmeno)
            EXPECT_GT(cervenychDole, 20);
        else
            EXPECT_EQ(cervenychDole, 0);
    }
}

TEST(Chyba, ReplacesWhateverTheTargetHeld)
{
    // The reference comes from a null image, so the targets below must match it whatever their
    // size and format were.
    QImage cista;
    obrazky::chyba(cista, "Reverz");

    QImage jina(10, 10, QImage::Format_ARGB32);
    jina.fill(Qt::magenta);
    QImage karta = pomoc::vzor(SIRKA, VYSKA, 5);
    for (QImage* cil : {&jina, &karta}) {
        obrazky::chyba(*cil, "Reverz");
        EXPECT_EQ(cil->format(), QImage::Format_RGB32);
        EXPECT_TRUE(pomoc::stejne(cista, *cil));
    }
}

TEST(Ukaz, MissingFileShowsTheErrorCardFromTheScratchPicture)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    QImage chybova;
    obrazky::chyba(chybova, "0d.bmp");

    // Both images start as different patterns, so matching the error card proves each was
    // overwritten.
    QImage cil = pomoc::vzor(SIRKA, VYSKA, 9);
    QImage pomocny = pomoc::vzor(SIRKA, VYSKA, 11);
    EXPECT_FALSE(obrazky::ukaz(d.filePath("0d.bmp"), cil, pomocny, "0d.bmp"));
    EXPECT_TRUE(pomoc::stejne(chybova, pomocny));
    EXPECT_TRUE(pomoc::stejne(chybova, cil));

    // A null target must receive the same error card.
    QImage prazdny;
    EXPECT_FALSE(obrazky::ukaz(d.filePath("0d.bmp"), prazdny, pomocny, "0d.bmp"));
    EXPECT_TRUE(pomoc::stejne(chybova, prazdny));
}

TEST(Ukaz, LoadedFileLeavesTheScratchPictureAlone)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QImage obr = pomoc::vzor(SIRKA, VYSKA, 13);
    ASSERT_TRUE(obr.save(d.filePath("Aa.bmp"), "BMP"));

    // On success the scratch image must come back untouched.
    const QImage pred = pomoc::vzor(SIRKA, VYSKA, 11);
    QImage pomocny = pred;
    QImage cil;
    EXPECT_TRUE(obrazky::ukaz(d.filePath("Aa.bmp"), cil, pomocny, "Aa.bmp"));
    EXPECT_TRUE(pomoc::stejne(obr, cil));
    EXPECT_TRUE(pomoc::stejne(pred, pomocny));
}

}  // namespace
