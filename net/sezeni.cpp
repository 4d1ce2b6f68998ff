/*
 * Applies the session's rules to each received frame: a rate allowance, decoding, which message
 * types each role may take and when, and the state each message changes (handshake, deal, name,
 * refusal, goodbye). konci keeps only the first reason for the end. It also decides when the host
 * pings and when silence ends the link. dalsi gives the time the owner must next call back.
 */
#include "net/sezeni.h"

#include <algorithm>

namespace net {

Sezeni::Sezeni(Role role, std::int64_t ted) : role_(role), posledni_(ted), doplneno_(ted) {}

std::optional<Zprava> Sezeni::konci(Konec k, Vada v)
{
    // Later reasons are ignored, so the first cause found is the one reported.
    if (konec_ == Konec::Zadny) {
        konec_ = k;
        vada_ = v;
    }
    // Returning nullopt lets prijmi end with `return konci(...)`.
    return std::nullopt;
}

void Sezeni::ukonci(Konec k)
{
    konci(k);
}

bool Sezeni::smi(const Zprava& z) const
{
    const Typ t = typ(z);
    if (role_ == Role::Hostitel) {
        switch (t) {
        // The host takes a hello only before the handshake, and everything else only after it.
        case Typ::Ahoj: return !navazano_;
        case Typ::Pong:
        case Typ::Hod:
        case Typ::Tlacitko:
        case Typ::ChciRozdat:
        case Typ::Jmeno:
        case Typ::Sbohem: return navazano_;
        default: return false;
        }
    }
    switch (t) {
    case Typ::Vitej:
    case Typ::Odmitnuti: return !navazano_;
    case Typ::Ping:
    case Typ::Rozdani:
    case Typ::Jmeno:
    case Typ::Sbohem: return navazano_;
    case Typ::NaHromadu:
    case Typ::OdmitnutyHod:
    case Typ::Odpocet:
    case Typ::Faze:
    // Race events are valid only after the host's Rozdani has been received.
    case Typ::Ohlaseni: return navazano_ && rozdano_;
    default: return false;
    }
}

std::optional<Zprava> Sezeni::prijmi(const std::uint8_t* telo, std::size_t delka, std::int64_t ted)
{
    if (skonceno())
        return std::nullopt;
    // The allowance refills with time, up to the burst.
    if (ted > doplneno_) {
        // The allowance is counted in thousandths. Each millisecond adds ZA_SEKUNDU and each
        // message costs 1000, so ZA_SEKUNDU messages a second are allowed, with bursts of up to
        // NARAZ.
        povoleno_ = std::min(NARAZ * 1000, povoleno_ + (ted - doplneno_) * ZA_SEKUNDU);
        doplneno_ = ted;
    }
    // The charge comes before decoding, so malformed frames also use up the allowance.
    if (povoleno_ < 1000)
        return konci(Konec::Zahlceni);
    povoleno_ -= 1000;

    Dekodovano d = dekoduj(telo, delka);
    if (!d.zprava)
        return konci(Konec::VadnaZprava, d.vada);
    const Zprava& z = *d.zprava;
    if (!smi(z)) {
        // A second hello or welcome is reported as Opakovani; any other message out of place is
        // Poradi.
        const bool znovu = (typ(z) == Typ::Ahoj && role_ == Role::Hostitel)
                           || (typ(z) == Typ::Vitej && role_ == Role::Host);
        return konci(znovu ? Konec::Opakovani : Konec::Poradi);
    }
    // Only accepted messages reset the silence clock.
    posledni_ = ted;
    // A pong that answers no ping of ours is reported as Nemozne.
    if (const auto* p = std::get_if<Pong>(&z); p && !odezva_.pong(p->cislo, ted))
        return konci(Konec::Nemozne);
    if (const auto* v = std::get_if<Vitej>(&z)) {
        navazano_ = true;
        jmeno_ = v->jmeno;
    } else if (const auto* o = std::get_if<Odmitnuti>(&z)) {
        odmitnuti_ = *o;
        // The message is still returned after the session ends. The owner then sees skonceno()
        // true and ends the connection with the refusal's reason.
        konci(Konec::Odmitnut);
    } else if (std::holds_alternative<Rozdani>(z)) {
        rozdano_ = true;
    } else if (const auto* j = std::get_if<Jmeno>(&z)) {
        jmeno_ = j->jmeno;
    } else if (std::holds_alternative<Sbohem>(z)) {
        konci(Konec::Odesel);
    }
    return std::move(d.zprava);
}

Zprava Sezeni::posud(const Ahoj& a, std::string_view kod, std::string_view jmeno)
{
    // The version is checked before the code, so a guest with both wrong is told JinaVerze.
    if (a.verze != VERZE)
        return odmitni(Duvod::JinaVerze);
    if (a.kod != kod)
        return odmitni(Duvod::SpatnyKod);
    navazano_ = true;
    jmeno_ = a.jmeno;
    return Vitej{std::string(jmeno)};
}

Zprava Sezeni::odmitni(Duvod d)
{
    konci(Konec::Odmitnut);
    return Odmitnuti{d, VERZE};
}

Zprava Sezeni::ahoj(std::string_view kod, std::string_view jmeno) const
{
    return Ahoj{VERZE, std::string(kod), std::string(jmeno)};
}

std::optional<Zprava> Sezeni::ping(std::int64_t ted)
{
    // Only the host pings, and only after the handshake.
    if (role_ != Role::Hostitel || !navazano_ || skonceno())
        return std::nullopt;
    if (const std::optional<std::uint16_t> c = odezva_.ping(ted))
        return Ping{*c};
    return std::nullopt;
}

bool Sezeni::umlkl(std::int64_t ted)
{
    if (!skonceno() && ted - posledni_ >= TICHO_MS)
        konci(Konec::Ticho);
    // Stays true on later calls once silence ended the session.
    return konec_ == Konec::Ticho;
}

std::int64_t Sezeni::dalsi() const
{
    const std::int64_t ticho = posledni_ + TICHO_MS;
    // After the handshake the host wakes at the earlier of the silence deadline and the next ping;
    // otherwise only the silence deadline counts.
    return role_ == Role::Hostitel && navazano_ ? std::min(ticho, odezva_.dalsi()) : ticho;
}

}  // namespace net
