#pragma once
// One connection's rules, on either side: which messages may come and when,
// the handshake's answer, the ping once a second, the flood limit and the
// silence that counts as a broken link. Plain data on an injected clock, so
// that a test or a fuzzer can drive it message by message.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "game/odezva.h"
#include "net/zprava.h"

namespace net {

enum class Role { Hostitel, Host };

// Why a connection ended, as our side tells its player.
enum class Konec : std::uint8_t {
    Zadny = 0,
    VadnaZprava,   // bytes that are no message (vada() says how)
    Poradi,        // a message that may not come now, or not from that side
    Opakovani,     // a hello or a welcome again
    Nemozne,       // a message no honest peer sends: a pong for no ping, a throw of a card not held …
    Zahlceni,      // more messages than a game ever sends
    Necte,         // the peer reads nothing of what we send
    Ticho,         // nothing heard for TICHO_MS
    Odesel,        // the peer said goodbye
    Odmitnut,      // the host turned us away (odmitnuti() says why)
    Zavreno,       // the link closed without a goodbye
};

class Sezeni {
public:
    // A link silent this long is broken: the host pings every second, and
    // the guest answers each ping.
    static constexpr std::int64_t TICHO_MS = 5000;
    // Messages a peer may send: a burst of NARAZ, then ZA_SEKUNDU a second.
    // A game sends a few a second; a hand on the keys, some tens.
    static constexpr std::int64_t NARAZ = 100;
    static constexpr std::int64_t ZA_SEKUNDU = 50;

    Sezeni(Role role, std::int64_t ted);

    Role role() const { return role_; }
    bool navazano() const { return navazano_; }
    bool skonceno() const { return konec_ != Konec::Zadny; }
    Konec konec() const { return konec_; }
    Vada vada() const { return vada_; }
    const std::optional<Odmitnuti>& odmitnuti() const { return odmitnuti_; }
    const std::string& jmenoProtistrany() const { return jmeno_; }

    // A frame's body from the peer: the message, when it is one that may come
    // now. Otherwise none, and the session has ended (konec() says why).
    // After the end every frame is refused.
    std::optional<Zprava> prijmi(const std::uint8_t* telo, std::size_t delka, std::int64_t ted);

    // Host: the answer to a guest's hello, given the game's code and our
    // name; a welcome opens the game, a refusal ends the session.
    Zprava posud(const Ahoj& a, std::string_view kod, std::string_view jmeno);
    // Host: turns a hello away for a reason the session cannot see (the game
    // is full, the address has tried too many codes).
    Zprava odmitni(Duvod d);
    // Guest: the hello that opens the connection.
    Zprava ahoj(std::string_view kod, std::string_view jmeno) const;

    // Host: a ping to send, when one is due.
    std::optional<Zprava> ping(std::int64_t ted);
    // Host: the link's delay as measured.
    const game::Odezva& odezva() const { return odezva_; }

    // Whether nothing has come for TICHO_MS; ends the session if so.
    bool umlkl(std::int64_t ted);
    // The next moment the session has something to do (a ping, the silence).
    std::int64_t dalsi() const;

    // Our side ends it: we leave, or the link closed.
    void ukonci(Konec k);

private:
    bool smi(const Zprava& z) const;
    std::optional<Zprava> konci(Konec k, Vada v = Vada::Zadna);

    Role role_;
    bool navazano_ = false;
    bool rozdano_ = false;
    Konec konec_ = Konec::Zadny;
    Vada vada_ = Vada::Zadna;
    std::optional<Odmitnuti> odmitnuti_;
    std::string jmeno_;
    game::Odezva odezva_;
    std::int64_t posledni_;
    // The flood limit's allowance, in thousandths of a message.
    std::int64_t povoleno_ = NARAZ * 1000;
    std::int64_t doplneno_;
};

}  // namespace net
