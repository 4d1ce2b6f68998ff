/*
 * Gives each test its own fresh temporary folder holding the settings file path, made in SetUp and
 * removed in TearDown. zapis and bajty write and read that file as raw bytes with no line-end
 * translation, and jmenaVeSlozce lists the folder's entries so a test can spot stray files.
 */
#pragma once
// A fresh folder per test for the settings file, and its bytes as they are.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string vzor = (fs::temp_directory_path() / "frndal-settings-XXXXXX").string();
        // mkdtemp replaces the six X characters in place inside vzor's buffer, so vzor then names
        // the created folder; a null result stops the setup.
        ASSERT_NE(mkdtemp(vzor.data()), nullptr);
        slozka = vzor;
        cesta = (slozka / "Frndal.dat").string();
    }

    void TearDown() override
    {
        // Give back the write permissions a test took away, so the folder can go.
        std::error_code chyba;
        fs::permissions(slozka, fs::perms::owner_all, fs::perm_options::add, chyba);
        // Each error_code overload reports failure instead of throwing, so cleanup keeps going
        // through to remove_all.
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
        for (const auto& e : fs::directory_iterator(slozka)) jmena.insert(e.path().filename().string());
        return jmena;
    }

    fs::path slozka;
    std::string cesta;
};
