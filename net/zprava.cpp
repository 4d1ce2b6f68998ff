/*
 * Turns each Zprava into a frame and turns a frame's body back into a Zprava. Encoding visits the
 * variant and writes its fields big-endian through Zapis, which then puts the two-byte length and
 * the type byte in front. Decoding takes a body that starts at the type byte; precti reads that
 * type's fields through Cteni, whose first fault sticks, so each type can read everything and
 * check only once at the end. Cards travel as their index in game::KODY, and a deal's thirty cards
 * travel in the order kazdaKartaRozdani walks them, the same order on both sides.
 */
#include "net/zprava.h"

#include <algorithm>
#include <random>

#include "game/prehled.h"

namespace net {

namespace {

// Written for a card that kartaNaBajt finds nowhere in KODY.
constexpr std::uint8_t ZADNA_KARTA = 0xff;

// Linear search; the first matching index is the card's byte.
std::uint8_t kartaNaBajt(const game::Karta& k)
{
    for (std::size_t i = 0; i < game::KODY.size(); ++i)
        if (game::KODY[i] == k)
            return static_cast<std::uint8_t>(i);
    return ZADNA_KARTA;
}

class Zapis {
public:
    void u8(std::uint8_t v) { b_.push_back(v); }
    // High byte first: u16(0x1234) writes 0x12 then 0x34, and u32 writes its high half first in
    // the same way.
    void u16(std::uint16_t v)
    {
        u8(static_cast<std::uint8_t>(v >> 8));
        u8(static_cast<std::uint8_t>(v));
    }
    void u32(std::uint32_t v)
    {
        u16(static_cast<std::uint16_t>(v >> 16));
        u16(static_cast<std::uint16_t>(v));
    }
    void karta(const game::Karta& k) { u8(kartaNaBajt(k)); }
    void text(std::string_view s)
    {
        // The length prefix is a single byte, so at most 255 bytes go out, and the prefix always
        // matches what is written.
        const std::size_t n = std::min<std::size_t>(s.size(), 255);
        u8(static_cast<std::uint8_t>(n));
        b_.insert(b_.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
    }
    // A throw takes nine bytes: game 2, state 4, the card seen 1, pile 1, card 1. Its player is
    // not sent; the message type implies it.
    void hod(const game::Hod& h)
    {
        u16(h.hra);
        u32(h.stav);
        karta(h.videl);
        u8(static_cast<std::uint8_t>(h.hromadka));
        karta(h.karta);
    }

    // The length counts the type byte and the fields, not the two length bytes. A Ping has 2 field
    // bytes, so delka is 3 and the frame is 00 03 04 followed by the number's two bytes.
    std::vector<std::uint8_t> ramec(Typ t) const
    {
        const std::size_t delka = b_.size() + 1;
        std::vector<std::uint8_t> r;
        r.reserve(delka + 2);
        r.push_back(static_cast<std::uint8_t>(delka >> 8));
        r.push_back(static_cast<std::uint8_t>(delka));
        r.push_back(static_cast<std::uint8_t>(t));
        r.insert(r.end(), b_.begin(), b_.end());
        return r;
    }

private:
    std::vector<std::uint8_t> b_;
};

// Reads fields off a frame; the first fault sticks, and every later read
// then gives zero.
class Cteni {
public:
    // The bytes are not owned and must outlive every read.
    Cteni(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}

    Vada vada = Vada::Zadna;

    void chyba(Vada v)
    {
        if (vada == Vada::Zadna)
            vada = v;
    }
    std::uint8_t u8()
    {
        // Reading past the end does not advance i_, so every later read also fails and returns
        // zero.
        if (i_ >= n_) {
            chyba(Vada::Delka);
            return 0;
        }
        return d_[i_++];
    }
    std::uint16_t u16()
    {
        // The high byte is read into a first, because the two operands of | are unsequenced and
        // could otherwise be read in either order.
        const std::uint16_t a = u8();
        return static_cast<std::uint16_t>(a << 8 | u8());
    }
    std::uint32_t u32()
    {
        const std::uint32_t a = u16();
        return a << 16 | u16();
    }
    game::Karta karta()
    {
        const std::uint8_t b = u8();
        // Any byte at or past KODY's size is no card; the read gives an empty card, and the
        // message is dropped at konec().
        if (b >= game::KODY.size()) {
            chyba(Vada::Karta);
            return {};
        }
        return game::Karta(game::KODY[b]);
    }
    int hromadka(bool nula)
    {
        const int h = u8();
        // Piles are 1 to 5; 0 is allowed only when nula is true. The value is returned even on a
        // fault, because the fault alone decides the outcome.
        if (h > 5 || (h == 0 && !nula))
            chyba(Vada::Hromadka);
        return h;
    }
    std::string text()
    {
        const std::size_t n = u8();
        // n is compared against the bytes still unread; min keeps the subtraction from wrapping.
        if (n > n_ - std::min(i_, n_)) {
            chyba(Vada::Delka);
            return {};
        }
        std::string s(reinterpret_cast<const char*>(d_ + i_), n);
        i_ += n;
        return s;
    }
    std::string jmeno()
    {
        std::string s = text();
        if (vada == Vada::Zadna && !platneJmeno(s))
            chyba(Vada::JmenoVadne);
        return s;
    }
    // The player is not on the wire; the default Host fits the guest's throws. Fields are read in
    // the same order Zapis::hod writes them.
    game::Hod hod(game::Ucastnik kdo = game::Ucastnik::Host)
    {
        game::Hod h;
        h.kdo = kdo;
        h.hra = u16();
        h.stav = u32();
        h.videl = karta();
        h.hromadka = hromadka(false);
        h.karta = karta();
        return h;
    }
    std::uint8_t vRozsahu(std::uint8_t od, std::uint8_t az)
    {
        const std::uint8_t v = u8();
        // The range is inclusive at both ends; an out-of-range value is still returned, with the
        // fault recorded.
        if (v < od || v > az)
            chyba(Vada::Hodnota);
        return v;
    }
    // Every byte read and none left over.
    bool konec()
    {
        // Bytes left over are a length fault too, so a frame longer than its type needs is
        // refused.
        if (i_ != n_)
            chyba(Vada::Delka);
        return vada == Vada::Zadna;
    }

private:
    const std::uint8_t* d_;
    std::size_t n_;
    std::size_t i_ = 0;
};

// A deal's piles: each player's fifteen cards, pile 1 to pile 5, top first.
template <typename F>
void kazdaKartaRozdani(game::Stul& stul, F&& f)
{
    // The host's side first, then the guest's; pile n holds n slots, read from slot 1, so each
    // side has 1+2+3+4+5 = 15 cards.
    for (game::Strana s : {game::Strana::Hrac, game::Strana::Pocitac})
        for (int n = 1; n <= 5; ++n)
            for (int k = 1; k <= n; ++k)
                f((s == game::Strana::Hrac ? stul.hrac(n) : stul.pocitac(n)).slot(k));
}

Dekodovano precti(Typ t, Cteni& c)
{
    Zprava z;
    switch (t) {
    case Typ::Ahoj: {
        Ahoj a;
        // All four marker bytes are read even after a mismatch; the first fault stands.
        for (std::uint8_t b : ZNACKA)
            if (c.u8() != b)
                c.chyba(Vada::CiziZnacka);
        a.verze = c.u16();
        // A short or foreign hello reports its own fault before its version is looked at.
        if (c.vada != Vada::Zadna)
            return {std::nullopt, c.vada};
        // A hello of another version returns with only its version filled and skips the leftover
        // check, so the host can still answer it with JinaVerze.
        if (a.verze != VERZE)
            return {Zprava(a), Vada::Zadna};
        a.kod.resize(6);
        for (char& ch : a.kod)
            ch = static_cast<char>(c.u8());
        if (c.vada == Vada::Zadna && !platnyKod(a.kod))
            c.chyba(Vada::Kod);
        a.jmeno = c.jmeno();
        z = a;
        break;
    }
    case Typ::Vitej:
        z = Vitej{c.jmeno()};
        break;
    case Typ::Odmitnuti: {
        Odmitnuti o;
        // The check covers Duvod's values 1 to 4; an out-of-range cast is harmless because the
        // fault drops the message at konec().
        o.duvod = static_cast<Duvod>(c.vRozsahu(1, 4));
        o.verze = c.u16();
        z = o;
        break;
    }
    case Typ::Ping:
        z = Ping{c.u16()};
        break;
    case Typ::Pong:
        z = Pong{c.u16()};
        break;
    case Typ::Rozdani: {
        Rozdani r;
        r.hra = c.u16();
        r.dat = c.vRozsahu(1, 99);
        // The first pass reads the 30 card bytes into the table's slots.
        kazdaKartaRozdani(r.stul, [&c](game::Karta& k) { k = c.karta(); });
        // A double deck holds each card twice.
        std::array<int, 52> pocet{};
        // The second pass counts each card by its KODY index. Cards that failed to read are empty
        // and skipped, so only a third copy of a real card is a fault.
        kazdaKartaRozdani(r.stul, [&pocet, &c](game::Karta& k) {
            if (!k.empty() && ++pocet[kartaNaBajt(k)] > 2)
                c.chyba(Vada::TriKarty);
        });
        z = r;
        break;
    }
    case Typ::Hod:
        z = Hod{c.hod()};
        break;
    case Typ::NaHromadu: {
        game::NaHromadu r;
        r.hra = c.u16();
        r.stav = c.u32();
        // 2 means no player: then kdo stays empty, and the check below requires pile 0 exactly in
        // that case. kdo 2 with pile 0 passes; kdo 1 with pile 0, or kdo 2 with pile 3, is a
        // Hromadka fault.
        const std::uint8_t kdo = c.vRozsahu(0, 2);
        if (kdo < 2)
            r.kdo = static_cast<game::Ucastnik>(kdo);
        r.hromadka = c.hromadka(true);
        if ((r.hromadka == 0) != (kdo == 2))
            c.chyba(Vada::Hromadka);
        r.karta = c.karta();
        z = NaHromadu{r};
        break;
    }
    case Typ::OdmitnutyHod:
        z = OdmitnutyHod{c.hod()};
        break;
    case Typ::Odpocet: {
        Odpocet o;
        o.hra = c.u16();
        o.zbyva = c.vRozsahu(0, 99);
        z = o;
        break;
    }
    case Typ::Faze: {
        Faze f;
        f.hra = c.u16();
        f.stadium = static_cast<Stadium>(c.vRozsahu(0, 3));
        const std::uint8_t vitez = c.vRozsahu(0, 2);
        // A winner comes with Dohrano and only with it; 1 and 2 map to game::Ucastnik values 0 and
        // 1.
        if ((vitez != 0) != (f.stadium == Stadium::Dohrano))
            c.chyba(Vada::Hodnota);
        if (vitez != 0)
            f.vitez = static_cast<game::Ucastnik>(vitez - 1);
        z = f;
        break;
    }
    case Typ::Tlacitko: {
        Tlacitko b;
        b.hra = c.u16();
        b.stadium = static_cast<Stadium>(c.vRozsahu(0, 3));
        z = b;
        break;
    }
    case Typ::ChciRozdat:
        z = ChciRozdat{c.u16()};
        break;
    case Typ::Jmeno:
        z = Jmeno{c.jmeno()};
        break;
    case Typ::Sbohem:
        z = Sbohem{static_cast<ProcKonec>(c.vRozsahu(0, 1))};
        break;
    case Typ::Ohlaseni:
        // The host's own throw, so its player is Hostitel; Hod and OdmitnutyHod keep the default.
        z = Ohlaseni{c.hod(game::Ucastnik::Hostitel)};
        break;
    default:
        // An unknown type byte ends reading at once, before any field is read.
        return {std::nullopt, Vada::NeznamyTyp};
    }
    if (!c.konec())
        return {std::nullopt, c.vada};
    return {std::move(z), Vada::Zadna};
}

}  // namespace

bool operator==(const Rozdani& a, const Rozdani& b)
{
    // The deal carries the piles only.
    return a.hra == b.hra && a.dat == b.dat
           && game::stejneHromadky(a.stul, game::Strana::Hrac, b.stul, game::Strana::Hrac)
           && game::stejneHromadky(a.stul, game::Strana::Pocitac, b.stul, game::Strana::Pocitac);
}

Typ typ(const Zprava& z)
{
    // Depends on Zprava listing its alternatives in Typ's order: Ahoj at index 0 gives 1, Ohlaseni
    // at index 15 gives 16.
    return static_cast<Typ>(z.index() + 1);
}

std::vector<std::uint8_t> zakoduj(const Zprava& z)
{
    Zapis w;
    std::visit(game::Prehled{
                   [&w](const Ahoj& a) {
                       for (std::uint8_t b : ZNACKA)
                           w.u8(b);
                       w.u16(a.verze);
                       for (std::size_t i = 0; i < 6; ++i)
                           w.u8(i < a.kod.size() ? static_cast<std::uint8_t>(a.kod[i]) : '0');
                       w.text(a.jmeno);
                   },
                   [&w](const Vitej& v) { w.text(v.jmeno); },
                   [&w](const Odmitnuti& o) {
                       w.u8(static_cast<std::uint8_t>(o.duvod));
                       w.u16(o.verze);
                   },
                   [&w](const Ping& p) { w.u16(p.cislo); },
                   [&w](const Pong& p) { w.u16(p.cislo); },
                   [&w](const Rozdani& r) {
                       w.u16(r.hra);
                       w.u8(r.dat);
                       // A copy, because kazdaKartaRozdani takes the table by non-const reference.
                       game::Stul s = r.stul;
                       kazdaKartaRozdani(s, [&w](game::Karta& k) { w.karta(k); });
                   },
                   [&w](const Hod& h) { w.hod(h.hod); },
                   [&w](const NaHromadu& n) {
                       w.u16(n.r.hra);
                       w.u32(n.r.stav);
                       // An empty kdo goes out as 2, which precti reads back as no player.
                       w.u8(n.r.kdo ? static_cast<std::uint8_t>(*n.r.kdo) : 2);
                       w.u8(static_cast<std::uint8_t>(n.r.hromadka));
                       w.karta(n.r.karta);
                   },
                   [&w](const OdmitnutyHod& o) { w.hod(o.hod); },
                   [&w](const Odpocet& o) {
                       w.u16(o.hra);
                       w.u8(o.zbyva);
                   },
                   [&w](const Faze& f) {
                       w.u16(f.hra);
                       w.u8(static_cast<std::uint8_t>(f.stadium));
                       // Shifted by one so that 0 can mean no winner.
                       w.u8(f.vitez ? static_cast<std::uint8_t>(static_cast<int>(*f.vitez) + 1) : 0);
                   },
                   [&w](const Tlacitko& b) {
                       w.u16(b.hra);
                       w.u8(static_cast<std::uint8_t>(b.stadium));
                   },
                   [&w](const ChciRozdat& c) { w.u16(c.hra); },
                   [&w](const Jmeno& j) { w.text(j.jmeno); },
                   [&w](const Sbohem& s) { w.u8(static_cast<std::uint8_t>(s.proc)); },
                   [&w](const Ohlaseni& o) { w.hod(o.hod); },
               },
               z);
    return w.ramec(typ(z));
}

Dekodovano dekoduj(const std::uint8_t* data, std::size_t delka)
{
    // An empty body has no type byte to read.
    if (delka == 0)
        return {std::nullopt, Vada::Prazdna};
    if (delka > NEJVIC_TELO)
        return {std::nullopt, Vada::Dlouha};
    Cteni c(data + 1, delka - 1);
    // Any byte is cast to Typ; precti's default rejects values outside the enumerators.
    return precti(static_cast<Typ>(data[0]), c);
}

bool platnyKod(std::string_view kod)
{
    // Exactly six ASCII digits; anything else, signs and spaces included, fails.
    return kod.size() == 6 && std::all_of(kod.begin(), kod.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string novyKod()
{
    std::random_device zdroj;
    // Each digit is drawn on its own from 0 to 9, so there are 10^6 possible codes.
    std::uniform_int_distribution<int> cislice(0, 9);
    std::string kod(6, '0');
    for (char& c : kod)
        c = static_cast<char>('0' + cislice(zdroj));
    return kod;
}

}  // namespace net
