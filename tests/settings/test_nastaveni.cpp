// The game's settings in the settings file: what start-up and the settings
// dialog read from it in one pass, and a change stored in one write.

#include <gtest/gtest.h>

#include "settings/nastaveni.h"
#include "soubor.h"

namespace {

class Nastaveni : public NaSouboru {};

}  // namespace

// The dialog reads the file as it is; start-up takes a missing name as
// "Standardní", no countdown under one second and no delay below none.
TEST_F(Nastaveni, WhatStartUpAndTheDialogRead)
{
    struct Pripad {
        const char* jmeno;
        std::string soubor;   // "" no file
        nastaveni::Nastaveni dialog, start;
    };
    const std::string s = "Standardn\xC3\xAD";   // UTF-8, as the game passes it
    const Pripad pripady[] = {
        {"no file", "", {5, 1000, "", ""}, {5, 1000, s, s}},
        {"all four", "[nastaveni]\r\nreverz=Modr\xFD\r\nhodit=250\r\naverz=Velk\xE9\r\ndat=7\r\n",
         {7, 250, "Velk\xC3\xA9", "Modr\xC3\xBD"}, {7, 250, "Velk\xC3\xA9", "Modr\xC3\xBD"}},
        {"out of the dialog's ranges", "[nastaveni]\r\ndat=0\r\nhodit=9000\r\n", {0, 9000, "", ""}, {1, 9000, s, s}},
        // The computer cannot look sooner than at once.
        {"below zero", "[nastaveni]\r\ndat=-4\r\nhodit=-1\r\n", {-4, -1, "", ""}, {1, 0, s, s}},
        {"the ends of int", "[nastaveni]\r\ndat=2147483647\r\nhodit=-2147483648\r\n", {2147483647, -2147483648, "", ""},
         {2147483647, 0, s, s}},
        {"no whole numbers", "[nastaveni]\r\ndat=abc\r\nhodit=12abc\r\n", {5, 1000, "", ""}, {5, 1000, s, s}},
        {"empty values", "[nastaveni]\r\ndat=\r\nhodit=\r\naverz=\r\nreverz=\r\n", {5, 1000, "", ""}, {5, 1000, "", ""}},
        {"another section", "[jine]\r\ndat=7\r\naverz=X\r\n", {5, 1000, "", ""}, {5, 1000, s, s}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        std::filesystem::remove(cesta);
        if (!p.soubor.empty())
            zapis(p.soubor);
        const IniSoubor ini(cesta);
        EXPECT_EQ(nastaveni::nacti(ini, ""), p.dialog);
        EXPECT_EQ(nastaveni::priStartu(ini), p.start);
    }
}

// Only the keys of a change are written, keys new to the file in one order,
// and a change the file cannot hold is stored not even in part.
TEST_F(Nastaveni, AChangeIsStoredWholeOrNotAtAll)
{
    IniSoubor ini(cesta);
    nastaveni::uloz(ini, {.averz = "Velk\xC3\xA9", .reverz = "Modr\xC3\xBD"});
    EXPECT_EQ(bajty(), "[nastaveni]\r\naverz=Velk\xE9\r\nreverz=Modr\xFD\r\n");
    nastaveni::uloz(ini, {.hodit = 250});
    EXPECT_EQ(bajty(), "[nastaveni]\r\naverz=Velk\xE9\r\nreverz=Modr\xFD\r\nhodit=250\r\n");

    const std::string pred = "; moje\r\n[nastaveni]\r\nhodit=700\r\n";
    zapis(pred);
    // "Карты" has no letters in Windows-1250.
    EXPECT_THROW(nastaveni::uloz(ini, {.dat = 3, .hodit = 250, .averz = "\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD1\x8B",
                                       .reverz = "Modr\xC3\xBD"}),
                 ChybaZapisu);
    EXPECT_EQ(bajty(), pred);

    nastaveni::uloz(ini, {.dat = 3, .hodit = 250, .averz = "", .reverz = "x"});
    EXPECT_EQ(bajty(), "; moje\r\n[nastaveni]\r\nhodit=250\r\ndat=3\r\naverz=\r\nreverz=x\r\n");
    std::filesystem::remove(cesta);
    nastaveni::uloz(ini, {.dat = 3, .hodit = 250, .averz = "a", .reverz = "b"});
    EXPECT_EQ(bajty(), "[nastaveni]\r\ndat=3\r\nhodit=250\r\naverz=a\r\nreverz=b\r\n");
}

// The player's name is the file's as a name can be shown and sent, and the
// account's name where the file holds none.
TEST_F(Nastaveni, ThePlayersNameOrTheAccounts)
{
    const std::string ucet = nastaveni::vychoziJmeno();
    EXPECT_FALSE(ucet.empty());
    struct Pripad {
        std::string soubor;   // the file's lines after "[nastaveni]"
        std::string jmeno;    // "" the account's
    };
    const Pripad pripady[] = {
        {"", ""},
        {"jmeno=Jana\r\n", "Jana"},
        {"jmeno=Petr Nov\xE1k\r\n", "Petr Nov\xC3\xA1k"},   // Windows-1250 in the file
        {"jmeno=  Eva \r\n", "Eva"},
        {"jmeno=   \r\n", ""},
        {"jmeno=A\tB\x01" "C\r\n", "ABC"},
        {"jmeno=" + std::string(100, 'x') + "\r\n", std::string(64, 'x')},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.soubor);
        zapis("[nastaveni]\r\n" + p.soubor);
        EXPECT_EQ(nastaveni::jmeno(IniSoubor(cesta)), p.jmeno.empty() ? ucet : p.jmeno);
    }
    IniSoubor ini(cesta);
    nastaveni::uloz(ini, {.jmeno = "Old\xC5\x99ich"});
    EXPECT_NE(bajty().find("jmeno=Old\xF8ich\r\n"), std::string::npos) << bajty();
    EXPECT_EQ(nastaveni::jmeno(ini), "Old\xC5\x99ich");
}
