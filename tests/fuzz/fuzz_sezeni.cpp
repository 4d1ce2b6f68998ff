// A message sequence from a peer, at the host or at the guest: the session
// takes only what may come now and ends at the first fault, and what it takes
// goes into the race (game::Hra racing a person, as the window wires it):
// the host's referee judges the guest's throws, presses and requests, the
// guest's table takes the host's decisions, and the race's clock runs between
// messages. Whatever comes, nothing crashes, a card is never made, and an
// ended session takes nothing more.
//
// Input: the first byte chooses the side that receives (even: the host, odd:
// the guest) and, by its upper bits, the milliseconds between two messages;
// the rest is the byte stream from the peer.

#include <cstdint>
#include <vector>

#include "fuzz.h"
#include "game/cas.h"
#include "game/hra.h"
#include "game/souboj.h"
#include "net/preklad.h"
#include "net/ramce.h"
#include "net/sezeni.h"

using fuzz::over;

namespace {

constexpr const char* KOD = "123456";

// The window of a race that nobody watches: the clock is the fuzzer's.
struct Okno : game::Okno {
    std::int64_t ms = 0;
    double ted() override { return game::cas::zMs(static_cast<double>(ms)); }
    void pumpa() override {}
    void ukazHromadu() override {}
    void ukazPrazdneMisto() override {}
    void nakresli(game::Strana, int) override {}
    void ukazOvladani() override {}
    void oznam(game::Vitez) override {}
};

// What the race tells the other game goes nowhere: only what comes matters.
struct Nikam : game::Spojka {
    void posli(const game::Oznameni&) override {}
    void posli(const game::Pozadavek&) override {}
};

int karet(const game::Stul& s, game::Strana strana)
{
    int n = 0;
    for (int h = 1; h <= 5; ++h)
        for (const game::Karta& k : game::hromadka(s, strana, h).karty)
            n += !k.empty();
    return n;
}

// The cards on both sides' piles, as this player's table shows them.
int naStole(const game::Hra& hra)
{
    return karet(hra.naStole(), game::Strana::Hrac) + karet(hra.naStole(), game::Strana::Pocitac);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const net::Role role = data[0] % 2 == 0 ? net::Role::Hostitel : net::Role::Host;
    const game::Ucastnik ja = role == net::Role::Hostitel ? game::Ucastnik::Hostitel : game::Ucastnik::Host;
    const std::int64_t krok = data[0] >> 1;

    Okno okno;
    Nikam nikam;
    // A fixed sequence of numbers: the same deal for every input, that the
    // fuzzer can learn.
    game::Hra hra(okno, [x = 1u](int horni) mutable {
        x = x * 1103515245u + 12345u;
        return 1 + static_cast<int>((x >> 16) % static_cast<unsigned>(horni));
    });
    net::Sezeni sezeni(role, okno.ms);
    hra.protiCloveku(ja, nikam);
    // The host's race runs, so that the guest's throws are judged.
    if (ja == game::Ucastnik::Hostitel)
        hra.Button1Click();

    net::Ramce ramce;
    const std::uint8_t* d = data + 1;
    std::size_t n = size - 1;
    while (ramce.vezmi(d, n) == net::Ramce::Stav::Ramec) {
        okno.ms += krok;
        // The race's clock: whatever fell due meanwhile.
        if (hra.dalsiTik() <= okno.ted())
            hra.Timer1Timer();
        const bool predtim = sezeni.skonceno();
        const std::optional<net::Zprava> z = sezeni.prijmi(ramce.telo().data(), ramce.telo().size(), okno.ms);
        over(!(predtim && z), "an ended session took a message");
        if (!z)
            continue;
        const int pred = naStole(hra);
        bool dobre = true;
        if (const auto* a = std::get_if<net::Ahoj>(&*z); a && role == net::Role::Hostitel) {
            sezeni.posud(*a, KOD, "hostitel");
        } else if (role == net::Role::Hostitel) {
            if (const std::optional<game::Pozadavek> p = net::pozadavek(*z))
                dobre = hra.souboj()->prijmi(*p);
            over(naStole(hra) <= pred, "a guest's message made a card");
        } else if (const std::optional<game::Oznameni> o = net::oznameni(*z)) {
            const bool rozdani = std::holds_alternative<game::Rozdani>(*o);
            dobre = hra.souboj()->prijmi(*o);
            over(rozdani || naStole(hra) <= pred + static_cast<int>(game::Zrcadlo::NEJVIC_CEKA),
                 "a host's message made a card");
            // The guest throws whenever it can, so that decisions and
            // refusals find throws of its own to answer.
            for (int h = 1; h <= 5; ++h)
                hra.FormKeyDown(h);
        }
        over(karet(hra.naStole(), game::Strana::Hrac) <= 15 && karet(hra.naStole(), game::Strana::Pocitac) <= 15,
             "a side holds more than its fifteen cards");
        if (!dobre)
            sezeni.ukonci(net::Konec::Nemozne);
        sezeni.umlkl(okno.ms);
    }
    return 0;
}
