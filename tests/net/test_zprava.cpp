// The wire: every message survives its bytes, and bytes that are no message
// are refused with their reason, whatever a peer sends and however the
// stream is cut.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "net/ramce.h"
#include "net/zprava.h"

using namespace net;

namespace {

// Fills all fifteen slots on each side with distinct cards: the player's get KODY[0] to KODY[14],
// and since i has already moved on, the computer's get KODY[50] down to KODY[36].
Rozdani rozdani()
{
    Rozdani r;
    // Above 255, so the game number cannot fit in one byte.
    r.hra = 513;
    r.dat = 7;
    int i = 0;
    for (int n = 1; n <= 5; ++n)
        for (int k = 1; k <= n; ++k) {
            r.stul.hrac(n).slot(k) = game::KODY[static_cast<std::size_t>(i++)];
            r.stul.pocitac(n).slot(k) = game::KODY[static_cast<std::size_t>(51 - i)];
        }
    return r;
}

// One of each message type, several with edge values: ping 65535, a time of 4000000000, a name of
// exactly NEJVIC_JMENO bytes and a stock card from each source.
std::vector<Zprava> vsechny()
{
    return {
        Ahoj{VERZE, "012345", "Žofie Nováková"},
        Vitej{"host"},
        Odmitnuti{Duvod::Pozdeji, VERZE},
        Ping{65535},
        Pong{7},
        rozdani(),
        Hod{{3, game::Ucastnik::Host, 5, "Ad", 4000000000u, "Kc"}},
        NaHromadu{{3, 12, game::Ucastnik::Hostitel, 1, "2a"}},
        NaHromadu{{3, 13, game::Ucastnik::Host, 4, "3b"}},
        NaHromadu{{3, 14, std::nullopt, 0, "0d"}},
        OdmitnutyHod{{3, game::Ucastnik::Host, 2, "9c", 11, "8c"}},
        Odpocet{3, 4},
        Faze{3, Stadium::Pauza, std::nullopt},
        Faze{3, Stadium::Dohrano, game::Ucastnik::Host},
        Tlacitko{3, Stadium::Bezi},
        ChciRozdat{3},
        Jmeno{std::string(NEJVIC_JMENO, 'x')},
        Sbohem{ProcKonec::Chyba},
        Ohlaseni{{3, game::Ucastnik::Hostitel, 1, "Qa", 15, "Kb"}},
    };
}

// Skips the two length bytes of a frame and decodes the body.
Dekodovano zpet(const std::vector<std::uint8_t>& ramec)
{
    return dekoduj(ramec.data() + 2, ramec.size() - 2);
}

}  // namespace

TEST(Zprava, EveryMessageReadsBackAsWritten)
{
    for (const Zprava& z : vsechny()) {
        const std::vector<std::uint8_t> r = zakoduj(z);
        ASSERT_GE(r.size(), 3u);
        // The length is big-endian and excludes its own two bytes: a 5-byte body gives 0x00 0x05
        // and a 7-byte frame.
        EXPECT_EQ(static_cast<std::size_t>(r[0] << 8 | r[1]), r.size() - 2) << "the length counts type and fields";
        EXPECT_LE(r.size() - 2, NEJVIC_TELO);
        EXPECT_EQ(r[2], static_cast<std::uint8_t>(typ(z)));
        const Dekodovano d = zpet(r);
        ASSERT_TRUE(d.zprava) << static_cast<int>(typ(z)) << " vada " << static_cast<int>(d.vada);
        EXPECT_EQ(*d.zprava, z) << static_cast<int>(typ(z));
    }
}

// A hello's first bytes stay in every version: a game of another version is
// read as far as its version, so that the host can say so.
TEST(Zprava, AHelloOfAnotherVersionIsReadAsFarAsItsVersion)
{
    std::vector<std::uint8_t> r = zakoduj(Ahoj{VERZE, "111111", "a"});
    // Frame bytes 7 and 8 are the version, high byte first, after the two length bytes, the type
    // and four marker bytes.
    r[7] = 0x12;
    r[8] = 0x34;
    // The length prefix is left as it was; zpet takes the body size from the vector instead.
    r.insert(r.end(), {1, 2, 3});   // fields a later version may add
    const Dekodovano d = zpet(r);
    ASSERT_TRUE(d.zprava);
    EXPECT_EQ(std::get<Ahoj>(*d.zprava).verze, 0x1234);
}

TEST(Zprava, BytesThatAreNoMessageAreRefusedWithTheirReason)
{
    using B = std::vector<std::uint8_t>;
    struct Pripad {
        const char* co;
        B telo;
        Vada vada;
    };
    const std::uint8_t A = static_cast<std::uint8_t>(Typ::Ahoj);
    // The current version's high and low byte, so each hello case breaks only the rule it names.
    const std::uint8_t V = VERZE >> 8, v = VERZE & 0xff;
    const std::uint8_t R = static_cast<std::uint8_t>(Typ::Rozdani);
    // A type byte, three header bytes and thirty cards, as many as the slots of both tables, with
    // card 7 in the first three and 13 to 39 after.
    B triKarty = {R, 0, 1, 5};
    for (int i = 0; i < 30; ++i)
        triKarty.push_back(i < 3 ? 7 : static_cast<std::uint8_t>(i + 10));
    B kartaMimo = triKarty;
    // Card 52 is out of range, and 7 is now left only twice, so the range rule alone is broken.
    kartaMimo[4] = 52;
    // Each body has no length prefix and goes straight to dekoduj.
    const Pripad pripady[] = {
        {"nothing", {}, Vada::Prazdna},
        {"longer than any message", B(NEJVIC_TELO + 1, 4), Vada::Dlouha},
        {"type 0", {0}, Vada::NeznamyTyp},
        {"type 17", {17, 0, 0}, Vada::NeznamyTyp},
        {"a ping cut short", {4, 1}, Vada::Delka},
        {"a ping with a byte too many", {4, 1, 2, 3}, Vada::Delka},
        {"a hello of another program", {A, 'H', 'T', 'T', 'P', V, v}, Vada::CiziZnacka},
        {"a code with a letter", {A, 'F', 'R', 'N', 'D', V, v, '1', '2', '3', '4', '5', 'x', 1, 'a'}, Vada::Kod},
        {"an empty name", {A, 'F', 'R', 'N', 'D', V, v, '1', '2', '3', '4', '5', '6', 0}, Vada::JmenoVadne},
        {"a name longer than it says", {A, 'F', 'R', 'N', 'D', V, v, '1', '2', '3', '4', '5', '6', 5, 'a'},
         Vada::Delka},
        {"a name with a line feed", {14, 2, 'a', '\n'}, Vada::JmenoVadne},
        {"a name cut inside a letter", {14, 2, 'a', 0xc5}, Vada::JmenoVadne},
        {"a name in an overlong form", {14, 2, 0xc0, 0xaf}, Vada::JmenoVadne},
        {"a name with a surrogate", {14, 3, 0xed, 0xa0, 0x80}, Vada::JmenoVadne},
        {"a name with a C1 control", {14, 2, 0xc2, 0x85}, Vada::JmenoVadne},
        {"a refusal for no reason", {3, 0, V, v}, Vada::Hodnota},
        {"a throw of card 52", {7, 0, 1, 0, 0, 0, 1, 10, 1, 52}, Vada::Karta},
        {"a throw from pile 0", {7, 0, 1, 0, 0, 0, 1, 10, 0, 11}, Vada::Hromadka},
        {"a throw from pile 6", {7, 0, 1, 0, 0, 0, 1, 10, 6, 11}, Vada::Hromadka},
        {"a stock card from a pile", {8, 0, 1, 0, 0, 0, 1, 2, 3, 11}, Vada::Hromadka},
        {"a player's card from no pile", {8, 0, 1, 0, 0, 0, 1, 1, 0, 11}, Vada::Hromadka},
        {"a card from a third player", {8, 0, 1, 0, 0, 0, 1, 3, 1, 11}, Vada::Hodnota},
        {"a deal with a card three times", triKarty, Vada::TriKarty},
        {"a deal with card 52", kartaMimo, Vada::Karta},
        {"a countdown of 100", {10, 0, 1, 100}, Vada::Hodnota},
        {"phase 4", {11, 0, 1, 4, 0}, Vada::Hodnota},
        {"a winner of a running race", {11, 0, 1, 1, 1}, Vada::Hodnota},
        {"a finished race without a winner", {11, 0, 1, 3, 0}, Vada::Hodnota},
        {"goodbye for reason 2", {15, 2}, Vada::Hodnota},
    };
    for (const Pripad& p : pripady) {
        // Every case must yield no message and exactly its own reason, not merely some refusal.
        const Dekodovano d = dekoduj(p.telo.data(), p.telo.size());
        EXPECT_FALSE(d.zprava) << p.co;
        EXPECT_EQ(d.vada, p.vada) << p.co;
    }
}

// However the stream is cut, the same frames come out; a length of 0 or over
// the limit stops the stream for good, before its bytes are kept.
TEST(Ramce, TheSameFramesComeOutWhereverTheStreamIsCut)
{
    // All frames of vsechny back to back, as one stream.
    std::vector<std::uint8_t> proud;
    for (const Zprava& z : vsechny()) {
        const std::vector<std::uint8_t> r = zakoduj(z);
        proud.insert(proud.end(), r.begin(), r.end());
    }
    std::mt19937 g(5);
    for (int pokus = 0; pokus < 50; ++pokus) {
        Ramce ramce;
        std::vector<Zprava> prislo;
        std::size_t i = 0;
        while (i < proud.size()) {
            // The first pass feeds one byte at a time; the others cut random chunks of 1 to 40
            // bytes, capped at what is left.
            std::size_t kus = pokus == 0 ? 1 : std::uniform_int_distribution<std::size_t>(1, 40)(g);
            kus = std::min(kus, proud.size() - i);
            const std::uint8_t* d = proud.data() + i;
            std::size_t n = kus;
            // vezmi advances d and lowers n as it takes bytes, so the loop drains every frame
            // completed within this chunk and keeps a partial one for the next.
            while (ramce.vezmi(d, n) == Ramce::Stav::Ramec) {
                const Dekodovano dek = dekoduj(ramce.telo().data(), ramce.telo().size());
                ASSERT_TRUE(dek.zprava);
                prislo.push_back(*dek.zprava);
            }
            // Every byte of the chunk was taken, none left for the caller.
            EXPECT_EQ(n, 0u);
            i += kus;
        }
        EXPECT_EQ(prislo, vsechny()) << pokus;
    }

    struct Pripad {
        std::vector<std::uint8_t> bajty;
        Vada vada;
    };
    // The first stream holds one good 3-byte frame and then a length of 0; 129 and 65535 are both
    // over the limit.
    for (const Pripad& p : {Pripad{{0, 3, 4, 0, 1, 0, 0, 4}, Vada::Prazdna},
                            Pripad{{0, 129, 4, 4}, Vada::Dlouha},
                            Pripad{{0xff, 0xff}, Vada::Dlouha}}) {
        Ramce ramce;
        const std::uint8_t* d = p.bajty.data();
        std::size_t n = p.bajty.size();
        // Drains any good frames before the stream breaks.
        while (ramce.vezmi(d, n) == Ramce::Stav::Ramec) {
        }
        EXPECT_EQ(ramce.vada(), p.vada);
        // A refused length must not have made the buffer reserve its bytes.
        EXPECT_LE(ramce.telo().capacity(), NEJVIC_TELO);
        EXPECT_EQ(ramce.vezmi(d, n), Ramce::Stav::Vada) << "a broken stream stays broken";
    }
}

TEST(Zprava, ANewCodeIsSixDigitsAndNotAlwaysTheSame)
{
    // Distinct codes among twenty draws; more than one shows the code is not fixed.
    std::set<std::string> kody;
    for (int i = 0; i < 20; ++i) {
        const std::string k = novyKod();
        EXPECT_TRUE(platnyKod(k)) << k;
        kody.insert(k);
    }
    EXPECT_GT(kody.size(), 1u);
}
