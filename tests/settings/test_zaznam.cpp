// The player's record in the settings file: stored whole in one write, read
// back as it was, and rebuilt from whatever sound figures a damaged or
// hand-edited section still holds, without touching the file.

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "settings/zaznam.h"
#include "tests/settings/potomek.h"
#include "soubor.h"

namespace fs = std::filesystem;

namespace {

class Zaznam : public NaSouboru {};

game::Partie hra(int median, int nejlepsi, int hody, int propasene, std::int64_t ms, char vysledek)
{
    return game::Partie{median, nejlepsi, hody, propasene, ms, vysledek};
}

}  // namespace

TEST_F(Zaznam, StoredInOneWriteReadBackAndOtherLinesKept)
{
    const std::string cizi = "; my notes\r\n[nastaveni]\r\nhodit=700\r\n[statistika]\r\nmoje=1\r\n";
    zapis(cizi);
    IniSoubor ini(cesta);
    const std::vector<game::ZmenaZaznamu> hry{hra(410, 180, 15, 3, 61234, 'h'), hra(-1, -1, 0, 0, 800, 'n'),
                                              hra(520, 300, 9, 12, 45000, 'p'), hra(350, 200, 15, 1, 30000, 'H'),
                                              hra(390, 210, 7, 2, 31000, 'P'), hra(-1, -1, 0, 0, 900, 'N')};
    game::Souhrn s;
    for (const game::ZmenaZaznamu& z : hry)
        s.proved(z);
    EXPECT_EQ(zaznam::uloz(ini, hry), s);
    EXPECT_EQ(zaznam::nacti(ini), s);
    const std::string b = bajty();
    EXPECT_EQ(b.rfind(cizi, 0), 0u) << b;   // the player's own lines stay, the record follows
    // Games against people count only in their own totals.
    EXPECT_NE(b.find("\r\nodehrano=2\r\nvyhral=1\r\nprohral=1\r\nnedohrano=1\r\nserie=0\r\nnejdelsiSerie=1\r\n"
                     "nejlepsi=180\r\nhra1=-1;-1;0;0;900;N\r\nhra2=390;210;7;2;31000;P\r\nhra3=350;200;15;1;30000;H\r\n"
                     "hra4=520;300;9;12;45000;p\r\nhra5=-1;-1;0;0;800;n\r\nhra6=410;180;15;3;61234;h\r\n"),
              std::string::npos) << b;
    EXPECT_NE(b.find("\r\nlideVyhral=1\r\nlideProhral=1\r\nlideNedohrano=1\r\n"), std::string::npos) << b;

    // A shorter record removes the keys of the games it no longer holds.
    const game::Partie jedna = hra(333, 200, 4, 0, 9000, 'h');
    s = zaznam::uloz(ini, {game::Vynulovani{}, jedna});
    EXPECT_EQ(s.posledni, std::deque<game::Partie>{jedna});
    EXPECT_EQ(zaznam::nacti(ini), s);
    EXPECT_EQ(bajty().find("hra2"), std::string::npos) << bajty();
    // A cleared record (Vynulovat) leaves no game key at all, also none of
    // the empty ones an earlier version wrote.
    zapis(cizi + "hra1=410;180;15;3;61234;h\r\nhra2=\r\nhra3=\r\nhra50=\r\n");
    EXPECT_EQ(zaznam::uloz(ini, {game::Vynulovani{}}), game::Souhrn{});
    EXPECT_EQ(zaznam::nacti(ini), game::Souhrn{});
    EXPECT_EQ(bajty().find("\nhra"), std::string::npos) << bajty();
    EXPECT_EQ(bajty().rfind(cizi, 0), 0u) << bajty();
}

// Each save adds this copy's changes to the record the file holds at that
// moment: another copy's games stay, and its clear holds for the games that
// end here after it.
TEST_F(Zaznam, ASaveAddsToTheRecordTheFileHoldsNow)
{
    const std::string jinde = "[statistika]\r\nodehrano=2\r\nvyhral=2\r\nprohral=0\r\nnedohrano=0\r\nserie=2\r\n"
                              "nejdelsiSerie=2\r\nnejlepsi=150\r\nhra1=300;150;15;0;9000;h\r\nhra2=310;160;15;0;9000;h\r\n";
    const std::string vynulovano = "[statistika]\r\nodehrano=0\r\nvyhral=0\r\nprohral=0\r\nnedohrano=0\r\nserie=0\r\n"
                                   "nejdelsiSerie=0\r\nnejlepsi=-1\r\n";
    const game::Partie moje = hra(400, 220, 15, 1, 9500, 'h');
    struct Pripad {
        const char* jmeno;
        std::string soubor;   // what the other copy left in the file
        std::vector<game::ZmenaZaznamu> zmeny;
        std::int64_t vyhral, nedohrano, serie;
        int nejlepsi;
        std::vector<int> mediany;   // of the games kept, the oldest first
    };
    const Pripad pripady[] = {
        {"another copy's games", jinde, {moje}, 3, 0, 3, 150, {310, 300, 400}},
        {"another copy cleared", vynulovano, {moje}, 1, 0, 1, 220, {400}},
        {"cleared here, then another copy's games", jinde, {game::Vynulovani{}, moje}, 1, 0, 1, 220, {400}},
        {"an unfinished game", jinde, {hra(-1, -1, 0, 0, 700, 'n')}, 2, 1, 2, 150, {310, 300, -1}},
        {"no file", "", {moje}, 1, 0, 1, 220, {400}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        fs::remove(cesta);
        if (!p.soubor.empty())
            zapis(p.soubor);
        IniSoubor ini(cesta);
        const game::Souhrn s = zaznam::uloz(ini, p.zmeny);
        EXPECT_EQ(zaznam::nacti(ini), s);
        EXPECT_EQ(s.vyhral, p.vyhral);
        EXPECT_EQ(s.odehrano, p.vyhral);
        EXPECT_EQ(s.nedohrano, p.nedohrano);
        EXPECT_EQ(s.serie, p.serie);
        EXPECT_EQ(s.nejlepsi, p.nejlepsi);
        std::vector<int> mediany;
        for (const game::Partie& h : s.posledni)
            mediany.push_back(h.median);
        EXPECT_EQ(mediany, p.mediany);
    }
}

// Copies of the game saving their games into one file at the same moment, as
// real processes: each save re-reads the record under the file's lock, so
// every game is counted and the last games are the latest of both.
TEST_F(Zaznam, TwoCopiesSavingAtOnceLoseNoGame)
{
    constexpr int HER = 40;   // each; more than the fifty kept, together
    std::vector<std::unique_ptr<Potomek>> kopie;
    for (int k = 0; k < 2; ++k)
        kopie.push_back(std::make_unique<Potomek>([&, k] {
            IniSoubor ini(cesta);
            for (int i = 0; i < HER; ++i)
                zaznam::uloz(ini, {hra(1000 * (k + 1) + i, 1, 1, 0, 5000, k == 0 ? 'h' : 'p')});
            return true;
        }));
    for (auto& k : kopie) k->pust();
    for (auto& k : kopie) ASSERT_EQ(k->cekej(), 0);

    const game::Souhrn s = zaznam::nacti(IniSoubor(cesta));
    EXPECT_EQ(s.vyhral, HER);
    EXPECT_EQ(s.prohral, HER);
    EXPECT_EQ(s.odehrano, 2 * HER);
    ASSERT_EQ(s.posledni.size(), game::Souhrn::POSLEDNICH);
    // Each copy's games stand in the order it played them, and the last
    // fifty are the latest: the ones kept of each copy are its last ones.
    int dalsi[2] = {-1, -1};
    int kolik[2] = {0, 0};
    for (const game::Partie& p : s.posledni) {
        const int k = p.median / 1000 - 1;
        ASSERT_TRUE(k == 0 || k == 1) << p.median;
        if (dalsi[k] >= 0) {
            EXPECT_EQ(p.median % 1000, dalsi[k]);
        }
        dalsi[k] = p.median % 1000 + 1;
        ++kolik[k];
    }
    for (int k = 0; k < 2; ++k)
        EXPECT_TRUE(kolik[k] == 0 || dalsi[k] == HER) << k;
}

TEST_F(Zaznam, WhateverTheGameWritesReadsBack)
{
    constexpr int INT = std::numeric_limits<int>::max();
    constexpr std::int64_t NEJVIC = 999'999'999'999'999;
    for (const std::int64_t n : {std::int64_t{999'999'999}, std::int64_t{1'000'000'000}, std::int64_t{INT} + 1,
                                 std::int64_t{1} << 32, NEJVIC}) {
        game::Souhrn s;
        s.vyhral = n;
        s.prohral = n - 1;
        s.odehrano = s.vyhral + s.prohral;
        s.nedohrano = n;
        s.serie = n;
        s.nejdelsiSerie = n;
        s.nejlepsi = INT;
        s.posledni = {hra(INT, INT, 15, INT, std::int64_t{1} << 40, 'h'), hra(INT, 1, 1, 0, INT, 'p')};
        IniSoubor ini(cesta);
        ini.zapis(zaznam::SEKCE, zaznam::hodnoty(s));
        EXPECT_EQ(zaznam::nacti(ini), s) << n;
    }

    // A count already at the most a read takes is written as that, and the
    // record a save gives is the one the file then holds.
    zapis("[statistika]\r\nodehrano=999999999999999\r\nvyhral=999999999999999\r\nserie=999999999999999\r\n");
    IniSoubor ini(cesta);
    const game::Souhrn s = zaznam::uloz(ini, {hra(500, 400, 15, 0, 9000, 'h')});
    EXPECT_EQ(s.vyhral, NEJVIC);
    EXPECT_EQ(s.nejdelsiSerie, NEJVIC);
    EXPECT_EQ(zaznam::nacti(ini), s);
    EXPECT_NE(bajty().find("\r\nvyhral=999999999999999\r\n"), std::string::npos) << bajty();
}

TEST_F(Zaznam, JunkNegativeAndHugeFiguresStartFromZeroAndSoundOnesStay)
{
    struct Pripad {
        const char* nazev;
        std::string sekce;   // the file's lines after "[statistika]"
        int odehrano, vyhral, prohral, serie, nejdelsi, nejlepsi;
        std::vector<int> mediany;   // of the games kept, the oldest first
    };
    const std::vector<Pripad> pripady{
        {"empty section", "", 0, 0, 0, 0, 0, -1, {}},
        {"words", "vyhral=abc\r\nprohral=\r\nnejlepsi=rychle\r\nhra1=nic\r\n", 0, 0, 0, 0, 0, -1, {}},
        {"negative", "vyhral=-3\r\nprohral=2\r\nserie=-1\r\nnejlepsi=-5\r\n", 2, 0, 2, 0, 0, -1, {}},
        {"huge", "vyhral=99999999999999999999\r\nprohral=1000000000000000\r\nserie=7\r\nnejdelsiSerie=3\r\n"
                 "nejlepsi=2147483648\r\n"
                 "hra1=2147483648;1;1;0;9999999999;h\r\nhra2=1;1;1;2147483648;9;p\r\n"
                 "hra3=1;1;1;0;9223372036854775808;p\r\n",
         0, 0, 0, 7, 7, -1, {}},
        {"fractions and signs", "vyhral=1.5\r\nprohral=+4\r\nnejlepsi=0x10\r\n", 0, 0, 0, 0, 0, -1, {}},
        // Games finished are those won by either side: totals that do not add up
        // give no win share above 100 %.
        {"totals that do not add up", "odehrano=1\r\nvyhral=5\r\nprohral=2\r\n", 7, 5, 2, 0, 0, -1, {}},
        {"finished beyond the wins and losses", "odehrano=40\r\nvyhral=3\r\n", 3, 3, 0, 0, 0, -1, {}},
        {"sound games among broken ones",
         "hra1=300;250;5;1;9000;h\r\n"
         "hra2=300;250;5;1;9000\r\n"          // a field short
         "hra3=300;250;5;1;9000;x\r\n"        // no result
         "hra4=300;250;16;1;9000;h\r\n"       // more throws than cards
         "hra5=9001;250;5;1;9000;p\r\n"       // a median longer than the game
         "hra6=300;400;5;1;9000;p\r\n"        // the best slower than the median
         "hra7=-7;-1;0;0;100;n\r\n"           // a negative median
         "hra8=300;250;5;1;9000;h;\r\n"       // a field too many
         "hra9= 200 ; 100;3;0;5000;p\r\n"     // blanks inside
         "hra10=200;100;3;0;5000;p\r\n"
         "hra51=100;100;1;0;100;h\r\n",       // beyond the kept games
         0, 0, 0, 0, 0, -1, {200, 300}},
    };
    for (const Pripad& p : pripady) {
        const std::string obsah = "[nastaveni]\r\nhodit=700\r\n[statistika]\r\n" + p.sekce;
        zapis(obsah);
        const game::Souhrn s = zaznam::nacti(IniSoubor(cesta));
        EXPECT_EQ(s.odehrano, p.odehrano) << p.nazev;
        EXPECT_EQ(s.vyhral, p.vyhral) << p.nazev;
        EXPECT_EQ(s.prohral, p.prohral) << p.nazev;
        EXPECT_EQ(s.serie, p.serie) << p.nazev;
        EXPECT_EQ(s.nejdelsiSerie, p.nejdelsi) << p.nazev;
        EXPECT_EQ(s.nejlepsi, p.nejlepsi) << p.nazev;
        std::vector<int> mediany;
        for (const game::Partie& h : s.posledni)
            mediany.push_back(h.median);
        EXPECT_EQ(mediany, p.mediany) << p.nazev;
        EXPECT_EQ(bajty(), obsah) << p.nazev;   // reading leaves the junk where it is
    }
    fs::remove(cesta);
    EXPECT_EQ(zaznam::nacti(IniSoubor(cesta)), game::Souhrn{});   // no file at all
}

TEST_F(Zaznam, AFailedWriteThrowsAndChangesNothing)
{
    fs::create_directory(cesta);   // a folder in the file's place
    IniSoubor ini(cesta);
    EXPECT_THROW(zaznam::uloz(ini, {hra(500, 400, 15, 0, 9000, 'h')}), ChybaZapisu);
    EXPECT_TRUE(fs::is_directory(cesta));
    EXPECT_EQ(zaznam::nacti(ini), game::Souhrn{});
}
