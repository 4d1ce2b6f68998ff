// What writes killed in the middle left beside the settings file goes at the
// next start: only the game's own temporary files, only of processes that
// have ended, and nothing while another copy writes.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "settings/IniSoubor.h"
#include "tests/settings/potomek.h"
#include "soubor.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

// The id of a process that has ended.
pid_t konciciProces()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST_F(SettingsFile, LeftoversOfKilledWritesGoAndNothingElse)
{
    const std::string mrtvy = std::to_string(konciciProces());
    Potomek zivy([] { return true; });   // waits for a start that never comes
    const std::string dat = "Frndal.dat.tmp";
    enum Druh { Soubor, Slozka, Odkaz };
    struct Pripad { std::string jmeno; Druh druh; bool zmizi; };
    const Pripad pripady[] = {
        {dat + mrtvy + "-0", Soubor, true},
        {dat + mrtvy + "-99", Soubor, true},
        {dat + std::to_string(::getpid()) + "-1", Soubor, true},   // an earlier process of this id
        {"Frndal.dat.lock", Soubor, true},                         // a lock file of a killed copy
        {dat + std::to_string(zivy.pid()) + "-0", Soubor, false},   // a running copy's write
        {dat + mrtvy + "-100", Soubor, false},
        {dat + "0" + mrtvy + "-0", Soubor, false},
        {dat + mrtvy + "-00", Soubor, false},
        {dat + mrtvy + "-0x", Soubor, false},
        {dat + mrtvy, Soubor, false},
        {dat + "-" + mrtvy + "-0", Soubor, false},
        {dat + "0-0", Soubor, false},
        {"frndal.dat.tmp" + mrtvy + "-0", Soubor, false},
        {"Jiny.dat.tmp" + mrtvy + "-0", Soubor, false},
        {dat + mrtvy + "-1", Slozka, false},
        {dat + mrtvy + "-2", Odkaz, false},
    };
    zapis("[nastaveni]\r\ndat=1\r\n");
    fs::create_directory(slozka / "venku");
    std::ofstream(slozka / "venku" / "cil") << "cizi";
    for (const Pripad& p : pripady) {
        const fs::path f = slozka / p.jmeno;
        if (p.druh == Soubor) std::ofstream(f) << "x";
        if (p.druh == Slozka) fs::create_directory(f);
        if (p.druh == Odkaz) fs::create_symlink("venku/cil", f);
    }

    IniSoubor(cesta).uklid();

    for (const Pripad& p : pripady)
        EXPECT_EQ(fs::exists(fs::symlink_status(slozka / p.jmeno)), !p.zmizi) << p.jmeno;
    EXPECT_EQ(bajty(), "[nastaveni]\r\ndat=1\r\n");
    EXPECT_TRUE(fs::exists(slozka / "venku" / "cil"));
}

// Through a link the leftovers are beside the file the link leads to, where
// the writes made them.
TEST_F(SettingsFile, LeftoversGoBesideTheFileALinkLeadsTo)
{
    const std::string mrtvy = std::to_string(konciciProces());
    fs::create_directory(slozka / "jinde");
    std::ofstream(slozka / "jinde" / "skutecny.dat") << "[nastaveni]\r\n";
    std::ofstream(slozka / "jinde" / ("skutecny.dat.tmp" + mrtvy + "-0")) << "x";
    fs::create_symlink("jinde/skutecny.dat", cesta);

    IniSoubor(cesta).uklid();
    EXPECT_FALSE(fs::exists(slozka / "jinde" / ("skutecny.dat.tmp" + mrtvy + "-0")));
    EXPECT_TRUE(fs::is_symlink(cesta));
}

// While another copy writes, its temporary file is no leftover, whatever
// its id says: nothing is removed.
TEST_F(SettingsFile, NothingGoesWhileAnotherCopyWrites)
{
    zapis("[nastaveni]\r\n");
    const std::string zbytek = "Frndal.dat.tmp" + std::to_string(konciciProces()) + "-0";
    std::ofstream(slozka / zbytek) << "x";
    const auto pise = drziZamek(cesta, 60s);
    ASSERT_TRUE(pise);

    IniSoubor(cesta).uklid();
    EXPECT_TRUE(fs::exists(slozka / zbytek));
}

}  // namespace
