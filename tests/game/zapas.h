#pragma once
// A race between two people played by the real race code: the host's and
// the guest's game (each a Hra with its window), the link between them with
// a fixed one-way delay and the host's pings, and scripted players, all on
// one clock moved by hand a millisecond at a time. Each game is woken only
// when its race says something is due, as the window's clock wakes it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <memory>
#include <optional>
#include <random>
#include <variant>
#include <vector>

#include "game/cas.h"
#include "game/hra.h"
#include "game/odezva.h"
#include "game/souboj.h"
#include "linka.h"
#include "zavod.h"

namespace zapas {

struct Ping {
    std::uint16_t cislo;
};
struct Pong {
    std::uint16_t cislo;
};
using Zprava = std::variant<game::Oznameni, game::Pozadavek, Ping, Pong>;

// A window that also keeps what its controls showed and when.
struct Okno : zavod::Okno {
    struct Ovladani {
        long long ms;
        game::Faze faze;
        int odpocet;
        bool operator==(const Ovladani&) const = default;
        friend std::ostream& operator<<(std::ostream& o, const Ovladani& v)
        {
            return o << v.ms << " ms: phase " << static_cast<int>(v.faze) << ", countdown " << v.odpocet;
        }
    };
    const game::Hra* hra = nullptr;
    std::vector<Ovladani> ovladani;
    std::vector<long long> oznamenoV;

    void ukazOvladani() override
    {
        const Ovladani o{ms, hra->fazeNaStole(), hra->odpocetNaStole()};
        if (ovladani.empty() || ovladani.back().faze != o.faze || ovladani.back().odpocet != o.odpocet)
            ovladani.push_back(o);
    }
    void oznam(game::Vitez v) override
    {
        zavod::Okno::oznam(v);
        oznamenoV.push_back(ms);
    }
};

// A player who throws the leftmost card fitting each new heap their table
// shows, a reaction time after it showed.
struct Hrac {
    Hrac(unsigned seminko = 0, int od_ = 0, int az_ = 0) : nahoda(seminko), od(od_), az(az_) {}
    std::mt19937 nahoda;
    int od, az;   // the reaction time, ms
    bool hraje = true;
    std::uint32_t videl = ~0u;
    std::optional<long long> kdy;
    int sloupec = 0;
    std::vector<game::Hod> hody;   // every throw made, as sent
};

// Slot answers that make game::rozdat lay out exactly `balik` (slots 1 ..
// 104): rozdat places both decks' cards one by one into the slot drawn, in
// the order of game::KODY with the first code's two copies first. After
// them, draws from `dal`.
inline game::Nahoda rozdavac(std::shared_ptr<std::vector<int>> odpovedi, std::shared_ptr<std::mt19937> dal)
{
    return [odpovedi, dal](int horni) {
        if (!odpovedi->empty()) {
            const int slot = odpovedi->front();
            odpovedi->erase(odpovedi->begin());
            return slot;
        }
        return std::uniform_int_distribution<int>(1, horni)(*dal);
    };
}

inline std::vector<int> odpovediPro(const std::array<game::Karta, 105>& balik)
{
    std::map<game::Karta, std::vector<int>> sloty;
    for (int i = 1; i <= 104; ++i)
        sloty[balik[static_cast<std::size_t>(i)]].push_back(i);
    std::vector<game::Karta> poradi{game::Karta(game::KODY[0]), game::Karta(game::KODY[0])};
    for (int kolo = 0; kolo < 2; ++kolo)
        for (std::size_t i = 1; i < game::KODY.size(); ++i)
            poradi.emplace_back(game::KODY[i]);
    std::vector<int> odpovedi;
    for (const game::Karta& k : poradi) {
        odpovedi.push_back(sloty[k].back());
        sloty[k].pop_back();
    }
    return odpovedi;
}

class Zapas {
public:
    explicit Zapas(std::int64_t jednosmerne, unsigned seminko = 1)
        : dalsiRozdani(std::make_shared<std::vector<int>>()),
          hostitel(oknoHostitele, rozdavac(dalsiRozdani, std::make_shared<std::mt19937>(seminko))),
          host(oknoHosta, zavod::nahoda(seminko + 1000))
    {
        linka.jednosmerne = jednosmerne;
        oknoHostitele.hra = &hostitel;
        oknoHosta.hra = &host;
        host.protiCloveku(game::Ucastnik::Host, kHostiteli);
        hostitel.protiCloveku(game::Ucastnik::Hostitel, kHostovi);
    }

    // What each game sends goes onto the link.
    struct Kanal : game::Spojka {
        Kanal(Zapas& z, bool odHostitele) : zapas(z), hostitel(odHostitele) {}
        Zapas& zapas;
        bool hostitel;
        void posli(const game::Oznameni& o) override { zapas.odesli(hostitel, o); }
        void posli(const game::Pozadavek& p) override { zapas.odesli(hostitel, p); }
    };

    long long ted = 0;
    Linka<Zprava> linka;
    game::Odezva odezva;
    std::shared_ptr<std::vector<int>> dalsiRozdani;
    Okno oknoHostitele, oknoHosta;
    game::Hra hostitel, host;
    Kanal kHostovi{*this, true}, kHostiteli{*this, false};
    Hrac hracHostitele, hracHosta;

    // Everything the host sent the guest, in order, with the referee's table
    // after each card onto the heap.
    std::vector<game::Oznameni> odeslano;
    // By deal and heap state.
    using Snimky = std::map<std::pair<std::uint16_t, std::uint32_t>, game::Stul>;
    Snimky snimkyRozhodci;
    // Each table after each heap state it decided, as its player saw it.
    Snimky snimkyHostitele, snimkyHosta;
    // Messages that the receiving game found no honest game sends.
    int nemoznych = 0;

    game::Souboj& souboj(game::Hra& h) { return *h.souboj(); }

    void odesli(bool odHostitele, Zprava z)
    {
        if (odHostitele) {
            if (const auto* o = std::get_if<game::Oznameni>(&z)) {
                odeslano.push_back(*o);
                if (const auto* r = std::get_if<game::NaHromadu>(o))
                    snimkyRozhodci[{r->hra, r->stav}] = hostitel.stul;
            }
            linka.hostovi(ted, std::move(z));
        } else {
            linka.hostiteli(ted, std::move(z));
        }
    }

    static long long ms(double dni)
    {
        return std::isinf(dni) ? std::numeric_limits<long long>::max() : std::llround(std::ceil(game::cas::naMs(dni) - 1e-6));
    }

    static void snimek(game::Hra& h, Snimky& snimky)
    {
        const game::Zrcadlo& z = h.souboj()->zrcadlo();
        if (z.stav() > 0 && !snimky.count({z.hra(), z.stav()}))
            snimky[{z.hra(), z.stav()}] = z.stul;
    }

    void hraj(Hrac& s, game::Hra& h)
    {
        if (!s.hraje || h.fazeNaStole() != game::Faze::Bezi)
            return;
        std::uint32_t stav = 0;
        const game::Stul v = h.souboj()->zrcadlo().pohled(stav);
        if (stav != s.videl) {
            s.videl = stav;
            s.kdy.reset();
            for (int sloupec = 1; sloupec <= 5 && !v.hromada.empty(); ++sloupec) {
                const game::Karta& k = v.hrac(game::cisloHromadky(sloupec)).vrch();
                if (!k.empty() && game::pasujeNa(k, v.hromada)) {
                    s.sloupec = sloupec;
                    s.kdy = ted + std::uniform_int_distribution<int>(s.od, s.az)(s.nahoda);
                    break;
                }
            }
        }
        if (!s.kdy || ted < *s.kdy)
            return;
        s.kdy.reset();
        // The throw the key makes, if the card fits the heap shown (a naive
        // host decides its own at once, so it may be gone before we look).
        const game::Zrcadlo& z = h.souboj()->zrcadlo();
        const game::Karta karta = v.hrac(game::cisloHromadky(s.sloupec)).vrch();
        if (!karta.empty() && game::pasujeNa(karta, v.hromada) && z.cekajici().size() < game::Zrcadlo::NEJVIC_CEKA)
            s.hody.push_back(game::Hod{z.hra(), h.souboj()->ja(), game::cisloHromadky(s.sloupec), karta, stav, v.hromada});
        h.FormKeyDown(s.sloupec);
    }

    // One millisecond: the link delivers, each game wakes if its race is
    // due, then the players look at their tables.
    void krok()
    {
        ++ted;
        oknoHostitele.ms = oknoHosta.ms = ted;
        if (const std::optional<std::uint16_t> c = odezva.ping(ted))
            linka.hostovi(ted, Ping{*c});
        dorucuj();
        for (game::Hra* h : {&hostitel, &host})
            if (ted >= ms(h->dalsiTik()))
                h->Timer1Timer();
        snimek(hostitel, snimkyHostitele);
        hraj(hracHostitele, hostitel);
        snimek(hostitel, snimkyHostitele);
        hraj(hracHosta, host);
        // What was sent now over a link of no delay arrives now.
        dorucuj();
    }

    // The link hands over what is due, and what that makes either side send
    // at once, a bounded number of times.
    void dorucuj()
    {
        for (int kolo = 0; kolo < 10 && (linka.kHostovi.dalsi() <= ted || linka.kHostiteli.dalsi() <= ted); ++kolo) {
            linka.kHostovi.vydej(ted, [this](Zprava& z) {
                if (const auto* o = std::get_if<game::Oznameni>(&z))
                    nemoznych += !souboj(host).prijmi(*o);
                else if (const auto* p = std::get_if<Ping>(&z))
                    linka.hostiteli(ted, Pong{p->cislo});
                snimek(host, snimkyHosta);
            });
            linka.kHostiteli.vydej(ted, [this](Zprava& z) {
                if (const auto* p = std::get_if<game::Pozadavek>(&z)) {
                    nemoznych += !souboj(hostitel).prijmi(*p);
                } else if (const auto* p = std::get_if<Pong>(&z)) {
                    EXPECT_TRUE(odezva.pong(p->cislo, ted));
                    souboj(hostitel).zpozdeni(odezva.jednosmerne());
                }
                snimek(hostitel, snimkyHostitele);
            });
        }
    }

    void kroky(long long n)
    {
        for (long long i = 0; i < n; ++i)
            krok();
    }

    // Runs until `hotovo` or `nejvic` ms have passed; whether it held.
    bool dokud(const std::function<bool()>& hotovo, long long nejvic)
    {
        for (long long i = 0; i < nejvic && !hotovo(); ++i)
            krok();
        return hotovo();
    }

    // The players stop; everything sent arrives and everything held is decided.
    void dobehni()
    {
        hracHostitele.hraje = hracHosta.hraje = false;
        dokud([this] {
            return linka.prazdna() && souboj(hostitel).dalsi() == std::numeric_limits<std::int64_t>::max();
        }, 3000);
    }

    // The next deal lays out `balik`.
    void pristeRozdej(const std::array<game::Karta, 105>& balik) { *dalsiRozdani = odpovediPro(balik); }

    // Both tables went through the referee's states card by card, and show
    // the same table, countdown and phase in the end.
    void stejneStoly()
    {
        ASSERT_FALSE(snimkyRozhodci.empty());
        EXPECT_EQ(nemoznych, 0);
        EXPECT_EQ(snimkyHosta.size(), snimkyRozhodci.size());
        for (const auto& [stav, s] : snimkyRozhodci) {
            if (snimkyHostitele.count(stav)) {
                EXPECT_TRUE(game::stejnyStul(snimkyHostitele[stav], s))
                    << "the host's table after state " << stav.second << " of deal " << stav.first;
            }
            EXPECT_TRUE(game::stejnyStul(snimkyHosta[stav], game::otoceny(s)))
                << "the guest's table after state " << stav.second << " of deal " << stav.first;
        }
        const game::Souboj& a = *hostitel.souboj();
        const game::Souboj& b = *host.souboj();
        EXPECT_TRUE(a.zrcadlo().cekajici().empty());
        EXPECT_TRUE(b.zrcadlo().cekajici().empty());
        EXPECT_TRUE(game::stejnyStul(a.stul(), game::otoceny(b.stul())));
        EXPECT_TRUE(game::stejnyStul(a.zrcadlo().stul, hostitel.stul));
        EXPECT_EQ(a.faze(), b.faze());
        EXPECT_EQ(a.odpocet(), b.odpocet());
    }
};

}  // namespace zapas
