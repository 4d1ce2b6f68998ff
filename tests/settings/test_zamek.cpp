// Copies of the game writing one settings file at the same moment, as real
// processes: every write re-reads the file under a lock that a dead copy
// never holds, so no copy's keys are lost.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "settings/IniSoubor.h"
#include "settings/soubor.h"
#include "settings/zamek.h"
#include "tests/settings/potomek.h"
#include "soubor.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

const std::string kSekce = "nastaveni";

// Two copies each write a hundred keys of their own, one write a key, and
// each adds a hundred times to one shared count through the file: with
// every write re-reading the file under the lock, nothing is lost, also
// when one copy reaches the file through a link.
TEST_F(SettingsFile, TwoCopiesWritingAtOnceLoseNoKey)
{
    struct Pripad { std::string jmeno; bool odkaz; };
    const Pripad pripady[] = {{"one file", false}, {"one copy through a link", true}};
    constexpr int KLICU = 100;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        TearDown();
        SetUp();
        std::string cesty[2] = {cesta, cesta};
        if (p.odkaz) {
            fs::create_directory(slozka / "jinde");
            cesty[1] = (slozka / "jinde" / "skutecny.dat").string();
            fs::create_symlink("jinde/skutecny.dat", cesta);
        }
        IniSoubor(cesty[1]).WriteString(kSekce, "pocet", "0");

        std::vector<std::unique_ptr<Potomek>> kopie;
        for (int k = 0; k < 2; ++k)
            kopie.push_back(std::make_unique<Potomek>([&, k] {
                IniSoubor ini(cesty[k]);
                for (int i = 0; i < KLICU; ++i) {
                    ini.WriteString(kSekce, "k" + std::to_string(k) + "_" + std::to_string(i), std::to_string(i));
                    ini.zmen(kSekce, {"pocet"}, [](const std::vector<std::optional<std::string>>& h) {
                        return IniSoubor::Zmeny{{"pocet", std::to_string(std::stoi(h[0].value_or("0")) + 1)}};
                    });
                }
                return true;
            }));
        for (auto& k : kopie) k->pust();
        for (auto& k : kopie) ASSERT_EQ(k->cekej(), 0);

        IniSoubor ini(cesta);
        int ztraceno = 0;
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < KLICU; ++i)
                ztraceno += ini.ReadInteger(kSekce, "k" + std::to_string(k) + "_" + std::to_string(i), -1) != i;
        EXPECT_EQ(ztraceno, 0);
        EXPECT_EQ(ini.ReadInteger(kSekce, "pocet", -1), 2 * KLICU);
        EXPECT_TRUE(fs::is_symlink(cesta) == p.odkaz);
        // Neither a lock file nor a temporary file stays.
        EXPECT_EQ(jmenaVeSlozce(), (p.odkaz ? std::set<std::string>{"Frndal.dat", "jinde"}
                                            : std::set<std::string>{"Frndal.dat"}));
    }
}

// A write that comes while another copy holds the lock waits for it, then
// reads the file that copy left: the key that copy wrote stays.
TEST_F(SettingsFile, AWriteWaitsForALiveCopysLockAndReadsWhatItWrote)
{
    zapis("[nastaveni]\r\ndat=1\r\n");
    // Held long enough that the parent's write surely comes meanwhile.
    const auto drzitel =
        drziZamek(cesta, 300ms, [&] { return ini::nahrad(cesta, "[nastaveni]\r\ndat=1\r\ndite=1\r\n"); });
    ASSERT_TRUE(drzitel);

    // Reading never waits for the lock.
    EXPECT_EQ(IniSoubor(cesta).ReadInteger(kSekce, "dat", 5), 1);
    EXPECT_FALSE(ini::Zamek(cesta, 50ms).zamceno());

    IniSoubor(cesta).WriteString(kSekce, "rodic", "1");
    EXPECT_EQ(drzitel->cekej(), 0);
    EXPECT_EQ(bajty(), "[nastaveni]\r\ndat=1\r\ndite=1\r\nrodic=1\r\n");
}

// A copy killed while it holds the lock leaves its lock file behind; the
// kernel gave the lock back, so the next copy takes it at once, and the
// file goes when that copy gives the lock back.
TEST_F(SettingsFile, ALockOfAKilledCopyNeverBlocks)
{
    zapis("[nastaveni]\r\ndat=1\r\n");
    const auto drzitel = drziZamek(cesta, 60s);
    ASSERT_TRUE(drzitel);
    ::kill(drzitel->pid(), SIGKILL);
    EXPECT_EQ(drzitel->cekej(), 128 + SIGKILL);
    EXPECT_TRUE(fs::exists(cesta + ".lock"));

    EXPECT_TRUE(ini::Zamek(cesta, 0ms).zamceno());
    EXPECT_EQ(jmenaVeSlozce(), std::set<std::string>{"Frndal.dat"});
    IniSoubor(cesta).WriteString(kSekce, "dat", "2");
    EXPECT_EQ(bajty(), "[nastaveni]\r\ndat=2\r\n");
    EXPECT_EQ(jmenaVeSlozce(), std::set<std::string>{"Frndal.dat"});
}

}  // namespace
