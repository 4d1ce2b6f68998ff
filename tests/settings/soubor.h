#pragma once
// A settings file of a test's own, in a fresh folder, written and read back
// as raw bytes: the file is Windows-1250 with CR LF line ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

class NaSouboru : public ::testing::Test {
protected:
    std::filesystem::path slozka;
    std::string cesta;   // slozka/Frndal.dat

    void SetUp() override
    {
        std::string vzor = (std::filesystem::temp_directory_path() / "frndal-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(vzor.data()), nullptr);
        slozka = vzor;
        cesta = (slozka / "Frndal.dat").string();
    }

    void TearDown() override
    {
        namespace fs = std::filesystem;
        // Give back the write permissions a test took away, so the folder can go.
        std::error_code chyba;
        fs::permissions(slozka, fs::perms::owner_all, fs::perm_options::add, chyba);
        for (const auto& e : fs::recursive_directory_iterator(slozka, chyba))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, chyba);
        fs::remove_all(slozka, chyba);
    }

    void zapis(const std::string& bajty) const
    {
        std::ofstream f(cesta, std::ios::binary | std::ios::trunc);
        f.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
        ASSERT_TRUE(f.good());
    }

    std::string bajty() const
    {
        std::ifstream f(cesta, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    std::set<std::string> jmenaVeSlozce() const
    {
        std::set<std::string> jmena;
        for (const auto& e : std::filesystem::directory_iterator(slozka)) jmena.insert(e.path().filename().string());
        return jmena;
    }
};

// The settings file's own tests.
class SettingsFile : public NaSouboru {};
