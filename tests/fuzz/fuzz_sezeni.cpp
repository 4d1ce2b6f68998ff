// A message sequence from a peer, at the host or at the guest: the session
// takes only what may come now and ends at the first fault, the host's
// referee judges the guest's throws, the guest's table takes the host's
// decisions. Whatever comes, nothing crashes, a card is never made or lost,
// and an ended session takes nothing more.
//
// Input: the first byte chooses the side that receives (even: the host, odd:
// the guest) and, by its upper bits, the milliseconds between two messages;
// the rest is the byte stream from the peer.

#include <cstdint>
#include <vector>

#include "fuzz.h"
#include "game/rozhodci.h"
#include "game/zrcadlo.h"
#include "net/ramce.h"
#include "net/sezeni.h"

using fuzz::over;

namespace {

constexpr const char* KOD = "123456";

struct Nic : game::Rozhodci::Posluchac {
    int prijato = 0;
    void naHromadu(const game::NaHromadu&) override { ++prijato; }
    void odmitnut(const game::Hod&) override {}
};

int karet(const game::Stul& s, game::Strana strana)
{
    int n = 0;
    for (int h = 1; h <= 5; ++h)
        for (const game::Karta& k : game::hromadka(s, strana, h).karty)
            n += !k.empty();
    return n;
}

// A fixed deal both sides know: each player's fifteen cards.
game::Stul rozdany()
{
    game::Stul s;
    int i = 0;
    for (int n = 1; n <= 5; ++n)
        for (int k = 1; k <= n; ++k, ++i) {
            s.hrac(n).slot(k) = game::KODY[static_cast<std::size_t>(i * 7 % 52)];
            s.pocitac(n).slot(k) = game::KODY[static_cast<std::size_t>((i * 7 + 3) % 52)];
        }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const net::Role role = data[0] % 2 == 0 ? net::Role::Hostitel : net::Role::Host;
    const std::int64_t krok = data[0] >> 1;
    std::int64_t ted = 0;

    net::Sezeni sezeni(role, ted);
    game::Stul stul = rozdany();
    Nic nic;
    game::Rozhodci rozhodci(stul, nic);
    rozhodci.novaHra();
    rozhodci.hraje = true;
    rozhodci.balicek("7a", ted);
    game::Zrcadlo zrcadlo(game::Ucastnik::Host);

    net::Ramce ramce;
    const std::uint8_t* d = data + 1;
    std::size_t n = size - 1;
    while (ramce.vezmi(d, n) == net::Ramce::Stav::Ramec) {
        ted += krok;
        const bool predtim = sezeni.skonceno();
        const std::optional<net::Zprava> z = sezeni.prijmi(ramce.telo().data(), ramce.telo().size(), ted);
        over(!(predtim && z), "an ended session took a message");
        if (!z)
            continue;
        if (role == net::Role::Hostitel) {
            if (const auto* a = std::get_if<net::Ahoj>(&*z)) {
                sezeni.posud(*a, KOD, "hostitel");
            } else if (const auto* h = std::get_if<net::Hod>(&*z)) {
                const int predHodem = karet(stul, game::Strana::Pocitac);
                const int prijatoPred = nic.prijato;
                const game::Rozhodci::Verdikt v = rozhodci.hodHosta(h->hod, ted);
                const int ubylo = predHodem - karet(stul, game::Strana::Pocitac);
                over(ubylo == (v == game::Rozhodci::Verdikt::Prijat ? 1 : 0), "a throw made or lost a card");
                over(nic.prijato - prijatoPred == ubylo, "a card onto the heap untold");
                over(karet(stul, game::Strana::Hrac) == 15, "the guest's throw touched the host's piles");
                if (v == game::Rozhodci::Verdikt::Nemozny)
                    sezeni.ukonci(net::Konec::Nemozne);
            }
        } else {
            bool dobre = true;
            if (const auto* r = std::get_if<net::Rozdani>(&*z)) {
                zrcadlo.rozdani(r->hra, game::otoceny(r->stul));
            } else if (const auto* r = std::get_if<net::NaHromadu>(&*z)) {
                const int pred = karet(zrcadlo.stul, game::Strana::Hrac) + karet(zrcadlo.stul, game::Strana::Pocitac);
                dobre = zrcadlo.naHromadu(r->r) == game::Zrcadlo::Verdikt::Dobre;
                const int po = karet(zrcadlo.stul, game::Strana::Hrac) + karet(zrcadlo.stul, game::Strana::Pocitac);
                over(pred - po == (dobre && r->r.kdo ? 1 : 0), "a decision made or lost a card");
            } else if (const auto* o = std::get_if<net::OdmitnutyHod>(&*z)) {
                dobre = zrcadlo.odmitnut(o->hod) == game::Zrcadlo::Verdikt::Dobre;
            }
            if (!dobre)
                sezeni.ukonci(net::Konec::Nemozne);
            // The guest throws whenever it can, so that decisions and
            // refusals find throws of its own to answer.
            for (int h = 1; h <= 5; ++h)
                zrcadlo.hod(h);
            over(zrcadlo.cekajici().size() <= game::Zrcadlo::NEJVIC_CEKA, "throws in flight without a bound");
        }
        sezeni.umlkl(ted);
    }
    return 0;
}
