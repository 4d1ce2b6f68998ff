// The command line, read before anything needs a display.

#include <gtest/gtest.h>

#include "ui/radka.h"

using radka::Co;

// Runs each argument list through rozeber and checks what it makes of it. The lists hold no
// program name at their front: an empty list means a plain game. Where no port is given, 47474 is
// expected, and --help wins even after --host.
TEST(Radka, ReadsTheWaysToStartAndRefusesTheRestWithItsReason)
{
    // The expected outcome of one argument list. For a refused list, only co and chyba are
    // compared.
    struct Pripad {
        std::vector<std::string> argumenty;
        Co co;
        // 47474 when the list names no port. For example, "--join [::1]" keeps the default.
        std::uint16_t port;
        // The host alone, without brackets or port. "[fe80::1%eth0]:5000" is expected to give
        // "fe80::1%eth0" and port 5000.
        std::string adresa;
        std::string kod;
        std::string chyba;   // a piece of the fault's text
    };
    // Accepted lists come first, refused ones after. Each refused list carries the piece of text
    // its message must contain.
    const Pripad pripady[] = {
        {{}, Co::Hrat, 0, "", "", ""},
        {{"--help"}, Co::Napoveda, 0, "", "", ""},
        {{"--host", "--help"}, Co::Napoveda, 0, "", "", ""},
        {{"--version"}, Co::Verze, 0, "", "", ""},
        {{"--host"}, Co::Hostit, 47474, "", "", ""},
        {{"--host", "5000"}, Co::Hostit, 5000, "", "", ""},
        {{"--host", "--code", "012345"}, Co::Hostit, 47474, "", "012345", ""},
        {{"--code", "012345", "--host", "65535"}, Co::Hostit, 65535, "", "012345", ""},
        {{"--join", "pocitac.lan", "--code", "123456"}, Co::Pripojit, 47474, "pocitac.lan", "123456", ""},
        {{"--join", "192.168.1.7:5000", "--code", "123456"}, Co::Pripojit, 5000, "192.168.1.7", "123456", ""},
        {{"--join", "[fe80::1%eth0]:5000", "--code", "123456"}, Co::Pripojit, 5000, "fe80::1%eth0", "123456", ""},
        {{"--join", "[::1]", "--code", "123456"}, Co::Pripojit, 47474, "::1", "123456", ""},
        // Qt's own options stay for Qt, with their values.
        {{"-platform", "offscreen", "--host", "-reverse"}, Co::Hostit, 47474, "", "", ""},

        {{"--host", "0"}, Co::Chyba, 0, "", "", "ne „0“"},
        {{"--host", "65536"}, Co::Chyba, 0, "", "", "ne „65536“"},
        {{"--host", "abc"}, Co::Chyba, 0, "", "", "ne „abc“"},
        {{"--host", "--host"}, Co::Chyba, 0, "", "", "--host je uvedena dvakrát"},
        {{"--host", "--join", "x", "--code", "123456"}, Co::Chyba, 0, "", "", "zvolte --host, nebo --join"},
        {{"--join", "pocitac"}, Co::Chyba, 0, "", "", "je potřeba kód"},
        {{"--join"}, Co::Chyba, 0, "", "", "Za --join patří adresa"},
        {{"--join", "x:", "--code", "123456"}, Co::Chyba, 0, "", "", "ne „“"},
        {{"--join", "::1", "--code", "123456"}, Co::Chyba, 0, "", "", "v hranatých závorkách"},
        {{"--join", "[::1", "--code", "123456"}, Co::Chyba, 0, "", "", "chybí závorka"},
        {{"--join", "[::1]x", "--code", "123456"}, Co::Chyba, 0, "", "", "Port musí být"},
        {{"--join", "-rf", "--code", "123456"}, Co::Chyba, 0, "", "", "není jméno ani adresa"},
        {{"--join", "a/b", "--code", "123456"}, Co::Chyba, 0, "", "", "není jméno ani adresa"},
        {{"--join", "x", "--code", "12345"}, Co::Chyba, 0, "", "", "šestimístný kód"},
        {{"--join", "x", "--code", "1234567"}, Co::Chyba, 0, "", "", "šestimístný kód"},
        {{"--join", "x", "--code"}, Co::Chyba, 0, "", "", "šestimístný kód"},
        {{"--code", "123456"}, Co::Chyba, 0, "", "", "patří k --host nebo --join"},
        {{"--hots"}, Co::Chyba, 0, "", "", "Neznámá volba „--hots“"},
        {{"soubor.txt"}, Co::Chyba, 0, "", "", "Neznámá volba „soubor.txt“"},
    };
    for (const Pripad& p : pripady) {
        // The arguments joined with a trailing space, put before every failure. For example,
        // {"--host", "5000"} becomes "--host 5000 ", so a failure names its case.
        std::string popis;
        for (const std::string& a : p.argumenty)
            popis += a + " ";
        const radka::Volby v = radka::rozeber(p.argumenty);
        // The parser's own message is printed too, so an unexpected refusal shows its reason.
        EXPECT_EQ(v.co, p.co) << popis << v.chyba;
        if (p.co == Co::Chyba) {
            // A substring search, so only the quoted piece is fixed. For "x:", the empty port
            // shows up in the message as „“.
            EXPECT_NE(v.chyba.find(p.chyba), std::string::npos) << popis << v.chyba;
            // A refused list leaves port, adresa and kod unchecked.
            continue;
        }
        // On success all three fields are compared, including an empty adresa for --host.
        EXPECT_EQ(v.port, p.port) << popis;
        EXPECT_EQ(v.adresa, p.adresa) << popis;
        EXPECT_EQ(v.kod, p.kod) << popis;
    }
}

// The help text must show each option in its usage form and name the default port 47474.
TEST(Radka, TheHelpNamesEveryOptionAndTheVersionIsTheProjects)
{
    const std::string n = radka::napoveda();
    for (const char* volba : {"--host [PORT]", "--code NNNNNN", "--join ADRESA[:PORT]", "--help", "--version", "47474"})
        EXPECT_NE(n.find(volba), std::string::npos) << volba;
    // The version line is "Frndal " and FRNDAL_VERZE, ended by a newline.
    EXPECT_EQ(radka::verze(), std::string("Frndal ") + FRNDAL_VERZE + "\n");
}
