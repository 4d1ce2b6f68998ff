#include "cards/kresleni.h"
#include "cards/obrazky.h"
#include "pomoc.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using obrazky::SIRKA;
using obrazky::VYSKA;
using obrazky::ZELENA;
using kresleni::SIRKA_BALICKU;
using kresleni::VYSKA_BALICKU;
using kresleni::VYSKA_HROMADKY;

enum class Zdroj { Zelena, Lic, Rub };

// Rows `od` .. `po` of the pile show `zdroj` from its row `zdrojOd` on.
struct Pas {
    int od, po;
    Zdroj zdroj;
    int zdrojOd;
};

// The pile as it should look: bands of rows, then for every corner row r the
// six bottom-corner pixels that show the back three rows higher.
QImage ocekavanaHromadka(const QImage& f, const QImage& b, const std::vector<Pas>& pasy,
                         const std::vector<int>& rohy)
{
    QImage p(SIRKA, VYSKA_HROMADKY, QImage::Format_RGB32);
    p.fill(Qt::magenta);   // a row no band covers shows up at once
    for (const Pas& pas : pasy)
        for (int y = pas.od; y <= pas.po; ++y)
            for (int x = 0; x < SIRKA; ++x) {
                const int zy = pas.zdrojOd + (y - pas.od);
                p.setPixel(x, y, pas.zdroj == Zdroj::Zelena ? ZELENA
                                 : pas.zdroj == Zdroj::Lic  ? f.pixel(x, zy)
                                                            : b.pixel(x, zy));
            }
    for (const int r : rohy) {
        p.setPixel(0, r, b.pixel(0, 91));
        p.setPixel(0, r + 1, b.pixel(0, 92));
        p.setPixel(1, r + 1, b.pixel(1, 92));
        p.setPixel(69, r + 1, b.pixel(69, 92));
        p.setPixel(70, r + 1, b.pixel(70, 92));
        p.setPixel(70, r, b.pixel(70, 91));
    }
    return p;
}

// A pile showing n cards: green above, the face, then n - 1 strips of the
// back's bottom three rows down to row 107; the face and every strip but the
// lowest get the back's corner pixels.
QImage plnaHromadka(const QImage& f, const QImage& b, int n)
{
    std::vector<Pas> pasy;
    if (n < 5)
        pasy.push_back({0, 14 - 3 * n, Zdroj::Zelena, 0});
    pasy.push_back({15 - 3 * n, 110 - 3 * n, Zdroj::Lic, 0});
    std::vector<int> rohy;
    for (int i = 0; i < n - 1; ++i) {
        pasy.push_back({111 - 3 * n + 3 * i, 113 - 3 * n + 3 * i, Zdroj::Rub, 93});
        rohy.push_back(109 - 3 * n + 3 * i);
    }
    return ocekavanaHromadka(f, b, pasy, rohy);
}

QImage nakresli(const QImage& f, const QImage& b, int sloty, std::array<bool, 5> obsazeno)
{
    QImage p(SIRKA, VYSKA_HROMADKY, QImage::Format_RGB32);
    p.fill(Qt::magenta);   // what the pile showed before must all be covered
    kresleni::hromadka(p, f, b, sloty, obsazeno);
    return p;
}

class Kresleni : public ::testing::Test {
protected:
    const QImage lic = pomoc::vzor(SIRKA, VYSKA, 100);
    const QImage rub = pomoc::vzor(SIRKA, VYSKA, 200);
};

TEST_F(Kresleni, PileOfOneToFiveCards)
{
    struct Pripad {
        int sloty;
        std::array<bool, 5> obsazeno;
        int karet;   // cards that show
    };
    const Pripad pripady[] = {
        {1, {true, false, false, false, false}, 1},
        {1, {true, true, true, true, true}, 1},      // slots beyond the pile are not looked at
        {2, {true, true, false, false, false}, 2},
        {2, {true, true, true, true, true}, 2},
        {3, {true, true, true, false, false}, 3},
        {4, {true, true, true, true, false}, 4},
        {5, {true, true, true, true, true}, 5},
        {5, {true, true, true, false, false}, 3},
        {5, {false, false, false, false, false}, 1},  // empty: the empty-place face alone
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(::testing::Message() << "slots " << p.sloty << ", cards " << p.karet);
        EXPECT_TRUE(pomoc::stejne(plnaHromadka(lic, rub, p.karet),
                                  nakresli(lic, rub, p.sloty, p.obsazeno)));
    }
}

TEST_F(Kresleni, EveryLowerSlotIsTestedByItself)
{
    // Slot 3 empty, slot 4 full: the face is lifted for slots 2 and 4, and the
    // rows between show the face drawn for slot 2.
    EXPECT_TRUE(pomoc::stejne(
        ocekavanaHromadka(lic, rub,
                          {{0, 2, Zdroj::Zelena, 0},
                           {3, 98, Zdroj::Lic, 0},
                           {99, 101, Zdroj::Rub, 93},
                           {102, 104, Zdroj::Lic, 93},
                           {105, 107, Zdroj::Rub, 93}},
                          {97, 103}),
        nakresli(lic, rub, 5, {true, true, false, true, false})));

    // Slot 2 empty, slot 3 full.
    EXPECT_TRUE(pomoc::stejne(
        ocekavanaHromadka(lic, rub,
                          {{0, 5, Zdroj::Zelena, 0},
                           {6, 101, Zdroj::Lic, 0},
                           {102, 104, Zdroj::Rub, 93},
                           {105, 107, Zdroj::Lic, 93}},
                          {100}),
        nakresli(lic, rub, 3, {true, false, true, false, false})));
}

TEST_F(Kresleni, ErrorCardAsBackGivesStripsAndCornersLikeAnyBack)
{
    QImage chybova;
    obrazky::chyba(chybova, "Reverz");
    QImage p;   // a pile image not made yet
    kresleni::hromadka(p, lic, chybova, 5, {true, true, true, true, true});
    EXPECT_EQ(p.format(), QImage::Format_RGB32);
    EXPECT_TRUE(pomoc::stejne(plnaHromadka(lic, chybova, 5), p));
}

TEST_F(Kresleni, PicturesOfAnotherSizeOrFormatShowTheirTopLeft)
{
    const QImage velkyLic = pomoc::vzor(100, 120, 100, QImage::Format_ARGB32);
    const QImage velkyRub = pomoc::vzor(80, 100, 200, QImage::Format_ARGB32);
    EXPECT_TRUE(pomoc::stejne(plnaHromadka(lic, rub, 4),
                              nakresli(velkyLic, velkyRub, 4, {true, true, true, true, false})));
}

// The stock as it should look: the back, and beyond it every pixel on one of
// the diagonals x - y = -93 .. 68 in the colour of the back's edge pixel up and
// to the left of it (skipping the three bottom-right table pixels of the back),
// when that edge pixel is at most 18 steps away; the rest stays green.
QImage ocekavanyBalicek(const QImage& b)
{
    auto vBalicku = [](int x, int y) { return x < SIRKA && y < VYSKA; };
    auto stulVRohu = [](int x, int y) {
        return (x == 69 && y == 95) || (x == 70 && y == 94) || (x == 70 && y == 95);
    };
    QImage s(SIRKA_BALICKU, VYSKA_BALICKU, QImage::Format_RGB32);
    for (int y = 0; y < VYSKA_BALICKU; ++y)
        for (int x = 0; x < SIRKA_BALICKU; ++x) {
            if (vBalicku(x, y) && !stulVRohu(x, y)) {
                s.setPixel(x, y, b.pixel(x, y));
            } else if (x - y < -93 || x - y > 68) {
                s.setPixel(x, y, ZELENA);
            } else {
                int zx = x, zy = y;
                while (!vBalicku(zx, zy) || stulVRohu(zx, zy))
                    --zx, --zy;
                s.setPixel(x, y, x - zx <= 18 ? b.pixel(zx, zy) : ZELENA);
            }
        }
    return s;
}

TEST_F(Kresleni, StockIsTheBackWithADiagonalBand)
{
    QImage s(SIRKA_BALICKU, VYSKA_BALICKU, QImage::Format_RGB32);
    s.fill(Qt::magenta);
    int pumpovano = 0;
    kresleni::balicek(s, rub, [&] {
        ++pumpovano;
        // Whatever is painted while events run is the cleared table.
        QImage zelena(SIRKA_BALICKU, VYSKA_BALICKU, QImage::Format_RGB32);
        zelena.fill(ZELENA);
        EXPECT_TRUE(pomoc::stejne(zelena, s));
    });
    EXPECT_EQ(pumpovano, 1);
    EXPECT_TRUE(pomoc::stejne(ocekavanyBalicek(rub), s));

    // The back's three bottom-right table pixels take the edge colour up-left of them.
    EXPECT_EQ(s.pixel(69, 95), rub.pixel(68, 94));
    EXPECT_EQ(s.pixel(70, 94), rub.pixel(69, 93));
    EXPECT_EQ(s.pixel(70, 95), rub.pixel(69, 94));
    // The band's own ends, and the green triangles beyond it.
    EXPECT_EQ(s.pixel(20, 113), rub.pixel(2, 95));
    EXPECT_EQ(s.pixel(88, 20), rub.pixel(70, 2));
    EXPECT_EQ(s.pixel(19, 113), ZELENA);
    EXPECT_EQ(s.pixel(88, 19), ZELENA);
    // The corner lines start a row or a column higher, so they end one short
    // of the image's bottom-right corner.
    EXPECT_EQ(s.pixel(86, 112), rub.pixel(68, 94));
    for (const QPoint bod : {QPoint(87, 113), QPoint(88, 113), QPoint(88, 112)})
        EXPECT_EQ(s.pixel(bod), ZELENA) << bod.x() << "," << bod.y();
}

TEST_F(Kresleni, StockFromTheErrorCardWithoutAPump)
{
    QImage chybova;
    obrazky::chyba(chybova, "Reverz");
    QImage s;
    kresleni::balicek(s, chybova);
    EXPECT_EQ(s.format(), QImage::Format_RGB32);
    EXPECT_TRUE(pomoc::stejne(ocekavanyBalicek(chybova), s));
}

}  // namespace
