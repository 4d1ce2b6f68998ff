// A keyboard for the end-to-end tests under Wayland: it joins the
// compositor's seat through the virtual keyboard interface with a real xkb
// keymap of the layout named on the command line, compiled by xkbcommon, and
// presses keys by their physical place.
//
//     frndal_klavesnice LAYOUT
//
// Prints "ready" once the compositor has the keyboard. Then reads lines from
// standard input: keys separated by spaces, each an xkb key name (AC06 is
// the key of H on a US keyboard) or a chord of names joined by "+" (LFSH+AB09),
// pressed in order and released in reverse. The compositor is sent the key's
// evdev code, so what a key types is decided by the keymap alone, as for a
// real keyboard. For each line, once the compositor has processed every key,
// prints the keysym names the keys typed under the keymap, one per key.
//
// Exit status: 0 at the end of input, 1 on a bad line or a lost connection,
// 3 when the compositor offers no seat or no virtual keyboards.

#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Globals {
    wl_seat* seat = nullptr;
    zwp_virtual_keyboard_manager_v1* spravce = nullptr;
};

void pridejGlobal(void* data, wl_registry* registry, uint32_t jmeno, const char* rozhrani, uint32_t)
{
    auto* g = static_cast<Globals*>(data);
    if (std::strcmp(rozhrani, wl_seat_interface.name) == 0 && !g->seat)
        g->seat = static_cast<wl_seat*>(wl_registry_bind(registry, jmeno, &wl_seat_interface, 1));
    else if (std::strcmp(rozhrani, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        g->spravce = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, jmeno, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

void odeberGlobal(void*, wl_registry*, uint32_t) {}

const wl_registry_listener posluchac = {pridejGlobal, odeberGlobal};

uint32_t milisekundy()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint32_t>(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

// The keymap as the compositor reads it: a file it can map, holding the text
// with its terminating NUL.
int souborMapy(const char* text, uint32_t& velikost)
{
    velikost = static_cast<uint32_t>(std::strlen(text) + 1);
    int fd = memfd_create("frndal-keymap", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    for (uint32_t zapsano = 0; zapsano < velikost;) {
        ssize_t n = write(fd, text + zapsano, velikost - zapsano);
        if (n <= 0) {
            close(fd);
            return -1;
        }
        zapsano += static_cast<uint32_t>(n);
    }
    return fd;
}

class Klavesnice {
public:
    Klavesnice(wl_display* display, zwp_virtual_keyboard_v1* klavesnice, xkb_keymap* mapa)
        : display_(display), klavesnice_(klavesnice), mapa_(mapa), stav_(xkb_state_new(mapa))
    {
    }
    ~Klavesnice() { xkb_state_unref(stav_); }
    Klavesnice(const Klavesnice&) = delete;
    Klavesnice& operator=(const Klavesnice&) = delete;

    // Presses the chord's keys in order and releases them in reverse; the
    // keysym its last key typed with the others held, or "" for an unknown name.
    std::string stiskni(const std::string& akord)
    {
        std::vector<xkb_keycode_t> kody;
        std::stringstream jmena(akord);
        for (std::string jmeno; std::getline(jmena, jmeno, '+');) {
            xkb_keycode_t kod = xkb_keymap_key_by_name(mapa_, jmeno.c_str());
            if (kod == XKB_KEYCODE_INVALID || kod < 8)
                return "";
            kody.push_back(kod);
        }
        if (kody.empty())
            return "";
        for (std::size_t i = 0; i + 1 < kody.size(); ++i)
            posli(kody[i], XKB_KEY_DOWN);
        char napsano[64];
        xkb_keysym_get_name(xkb_state_key_get_one_sym(stav_, kody.back()), napsano, sizeof napsano);
        posli(kody.back(), XKB_KEY_DOWN);
        for (auto k = kody.rbegin(); k != kody.rend(); ++k)
            posli(*k, XKB_KEY_UP);
        return napsano;
    }

private:
    // The key goes out by its evdev code; the modifiers follow whenever the
    // key changed them, as a physical keyboard's compositor would send them.
    void posli(xkb_keycode_t kod, xkb_key_direction smer)
    {
        zwp_virtual_keyboard_v1_key(klavesnice_, milisekundy(), kod - 8,
                                    smer == XKB_KEY_DOWN ? WL_KEYBOARD_KEY_STATE_PRESSED
                                                         : WL_KEYBOARD_KEY_STATE_RELEASED);
        if (xkb_state_update_key(stav_, kod, smer) != 0)
            zwp_virtual_keyboard_v1_modifiers(klavesnice_,
                                              xkb_state_serialize_mods(stav_, XKB_STATE_MODS_DEPRESSED),
                                              xkb_state_serialize_mods(stav_, XKB_STATE_MODS_LATCHED),
                                              xkb_state_serialize_mods(stav_, XKB_STATE_MODS_LOCKED),
                                              xkb_state_serialize_layout(stav_, XKB_STATE_LAYOUT_EFFECTIVE));
        wl_display_flush(display_);
    }

    wl_display* display_;
    zwp_virtual_keyboard_v1* klavesnice_;
    xkb_keymap* mapa_;
    xkb_state* stav_;
};

int chyba(const char* text, int kod)
{
    std::fprintf(stderr, "frndal_klavesnice: %s\n", text);
    return kod;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return chyba("usage: frndal_klavesnice LAYOUT", 1);

    xkb_context* kontext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!kontext)
        return chyba("no xkb context", 1);
    const xkb_rule_names nazvy = {"evdev", "pc105", argv[1], "", ""};
    xkb_keymap* mapa = xkb_keymap_new_from_names(kontext, &nazvy, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!mapa)
        return chyba("the layout cannot be compiled (is xkb-data installed?)", 1);
    char* text = xkb_keymap_get_as_string(mapa, XKB_KEYMAP_FORMAT_TEXT_V1);

    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return chyba("no Wayland display (WAYLAND_DISPLAY, XDG_RUNTIME_DIR)", 3);
    Globals g;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &posluchac, &g);
    wl_display_roundtrip(display);
    if (!g.seat || !g.spravce)
        return chyba("the compositor offers no seat or no zwp_virtual_keyboard_manager_v1", 3);

    zwp_virtual_keyboard_v1* vk = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(g.spravce, g.seat);
    uint32_t velikost = 0;
    int fd = souborMapy(text, velikost);
    std::free(text);
    if (fd < 0)
        return chyba("the keymap cannot be handed over (memfd)", 1);
    zwp_virtual_keyboard_v1_keymap(vk, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, velikost);
    if (wl_display_roundtrip(display) < 0)
        return chyba("the compositor refused the keyboard", 1);
    close(fd);
    std::cout << "ready" << std::endl;

    int vysledek = 0;
    {
        Klavesnice klavesnice(display, vk, mapa);
        for (std::string radek; std::getline(std::cin, radek);) {
            std::stringstream akordy(radek);
            std::string odpoved;
            for (std::string akord; akordy >> akord;) {
                std::string napsano = klavesnice.stiskni(akord);
                if (napsano.empty()) {
                    vysledek = chyba(("no such key: " + akord).c_str(), 1);
                    break;
                }
                odpoved += (odpoved.empty() ? "" : " ") + napsano;
            }
            if (vysledek != 0)
                break;
            if (wl_display_roundtrip(display) < 0) {
                vysledek = chyba("the connection to the compositor was lost", 1);
                break;
            }
            std::cout << odpoved << std::endl;
        }
    }
    zwp_virtual_keyboard_v1_destroy(vk);
    zwp_virtual_keyboard_manager_v1_destroy(g.spravce);
    wl_seat_destroy(g.seat);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    xkb_keymap_unref(mapa);
    xkb_context_unref(kontext);
    return vysledek;
}
