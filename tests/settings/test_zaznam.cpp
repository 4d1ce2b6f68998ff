// The player's record in the settings file: stored whole in one write, read
// back as it was, and rebuilt from whatever sound figures a damaged or
// hand-edited section still holds, without touching the file.

#include <gtest/gtest.h>

#include <limits>

#include "settings/zaznam.h"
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
    game::Souhrn s;
    s.odehrano = 3;
    s.vyhral = 2;
    s.prohral = 1;
    s.nedohrano = 4;
    s.serie = 1;
    s.nejdelsiSerie = 2;
    s.nejlepsi = 180;
    s.lideVyhral = 5;
    s.lideProhral = 6;
    s.lideNedohrano = 7;
    s.posledni = {hra(410, 180, 15, 3, 61234, 'h'), hra(-1, -1, 0, 0, 800, 'n'), hra(520, 300, 9, 12, 45000, 'p'),
                  hra(350, 200, 15, 1, 30000, 'H'), hra(390, 210, 7, 2, 31000, 'P'), hra(-1, -1, 0, 0, 900, 'N')};
    zaznam::uloz(ini, s);
    EXPECT_EQ(zaznam::nacti(ini), s);
    const std::string b = bajty();
    EXPECT_EQ(b.rfind(cizi, 0), 0u) << b;   // the player's own lines stay, the record follows
    EXPECT_NE(b.find("\r\nhra4=520;300;9;12;45000;p\r\nhra5=-1;-1;0;0;800;n\r\nhra6=410;180;15;3;61234;h\r\n"),
              std::string::npos) << b;
    EXPECT_NE(b.find("\r\nhra1=-1;-1;0;0;900;N\r\nhra2=390;210;7;2;31000;P\r\nhra3=350;200;15;1;30000;H\r\n"),
              std::string::npos) << b;
    EXPECT_NE(b.find("\r\nlideVyhral=5\r\nlideProhral=6\r\nlideNedohrano=7\r\n"), std::string::npos) << b;

    // A shorter record removes the keys of the games it no longer holds.
    s.posledni = {hra(333, 200, 4, 0, 9000, 'h')};
    zaznam::uloz(ini, s);
    EXPECT_EQ(zaznam::nacti(ini), s);
    EXPECT_EQ(bajty().find("hra2"), std::string::npos) << bajty();
    // A cleared record (Vynulovat) leaves no game key at all, also none of
    // the empty ones an earlier version wrote.
    zapis(cizi + "hra1=410;180;15;3;61234;h\r\nhra2=\r\nhra3=\r\nhra50=\r\n");
    zaznam::uloz(ini, game::Souhrn{});
    EXPECT_EQ(zaznam::nacti(ini), game::Souhrn{});
    EXPECT_EQ(bajty().find("\nhra"), std::string::npos) << bajty();
    EXPECT_EQ(bajty().rfind(cizi, 0), 0u) << bajty();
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
        zaznam::uloz(ini, s);
        EXPECT_EQ(zaznam::nacti(ini), s) << n;
    }

    // A count beyond what is read is written as the most that is.
    game::Souhrn s;
    s.vyhral = NEJVIC + 5;
    s.odehrano = NEJVIC + 5;
    IniSoubor ini(cesta);
    zaznam::uloz(ini, s);
    EXPECT_EQ(zaznam::nacti(ini).vyhral, NEJVIC);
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
    game::Souhrn s;
    s.vyhral = 1;
    EXPECT_THROW(zaznam::uloz(ini, s), ChybaZapisu);
    EXPECT_TRUE(fs::is_directory(cesta));
    EXPECT_EQ(zaznam::nacti(ini), game::Souhrn{});
}
