// The pile keys as the platforms report them: by their X keycodes on X11 and
// Wayland whatever the layout types, by H, J, K, L and "ů" elsewhere.

#include <QKeyEvent>
#include <gtest/gtest.h>

#include "ui/klavesy.h"

namespace {

// X keycodes of the keys that matter here.
constexpr quint32 AC10 = 47;   // right of L: "ů" Czech, ";" US
constexpr quint32 TLDE = 49;   // left of 1: ";" Czech
constexpr quint32 AB09 = 60;   // period: Shift gives ":" Czech
constexpr quint32 AC06 = 43;   // H

TEST(Klavesy, PileKeysByLayoutAndPhysicalKey)
{
    struct Pripad {
        const char* platforma;
        int klavesa;
        Qt::KeyboardModifiers mod;
        quint32 kod;            // 0: the platform gives no scan code
        const char* text;
        int sloupec;
    };
    const Pripad pripady[] = {
        {"xcb", Qt::Key_H, {}, AC06, "h", 1},
        {"xcb", Qt::Key_J, Qt::ShiftModifier, 44, "J", 2},
        {"xcb", Qt::Key_K, {}, 45, "k", 3},
        {"xcb", Qt::Key_L, {}, 46, "l", 4},
        {"xcb", 0x16E, {}, AC10, "ů", 5},                                // Czech
        {"xcb", 0x16E, Qt::ShiftModifier, AC10, "Ů", 5},
        {"xcb", Qt::Key_Semicolon, {}, AC10, ";", 5},                     // US
        {"xcb", Qt::Key_Colon, Qt::ShiftModifier, AC10, ":", 5},
        {"xcb", Qt::Key_Odiaeresis, {}, AC10, "ö", 5},                    // German
        {"xcb", Qt::Key_Semicolon, {}, TLDE, ";", 0},                     // Czech ";"
        {"xcb", Qt::Key_Colon, Qt::ShiftModifier, AB09, ":", 0},          // Czech ":"
        {"xcb", 0x16E, {}, 0, "ů", 5},                                     // synthetic, no key
        {"wayland", Qt::Key_Semicolon, {}, AC10, ";", 5},
        {"wayland", Qt::Key_Semicolon, {}, TLDE, ";", 0},
        {"wayland-egl", Qt::Key_Colon, Qt::ShiftModifier, AB09, ":", 0},
        {"offscreen", 0x16E, {}, 0, "ů", 5},
        {"offscreen", 0x16E, Qt::ShiftModifier, 0, "Ů", 5},
        {"offscreen", Qt::Key_Semicolon, {}, 0, ";", 0},
        {"offscreen", Qt::Key_Colon, Qt::ShiftModifier, 0, ":", 0},
        {"offscreen", Qt::Key_Semicolon, {}, AC10, ";", 0},               // no X keycodes here
        {"xcb", Qt::Key_Left, {}, 113, "", 0},
        // Russian: the letters in the places of H, J, K, L and right of L.
        {"xcb", 0x420, {}, AC06, "р", 1},
        {"xcb", 0x41E, {}, 44, "о", 2},
        {"xcb", 0x41B, Qt::ShiftModifier, 45, "Л", 3},
        {"xcb", 0x414, {}, 46, "д", 4},
        {"xcb", 0x416, {}, AC10, "ж", 5},
        {"wayland", 0x420, {}, AC06, "р", 1},
        {"wayland", 0x416, {}, AC10, "ж", 5},
        {"xcb", 0x41F, {}, 42, "п", 0},                                   // left of H
        {"xcb", 0x42D, {}, 48, "э", 0},                                   // right of that key
        // Dvorak: the place counts, not the letter.
        {"xcb", Qt::Key_D, {}, AC06, "d", 1},
        {"xcb", Qt::Key_H, {}, 44, "h", 2},
        {"xcb", Qt::Key_L, {}, 33, "l", 0},
        // No physical key to go by: the letters.
        {"xcb", Qt::Key_H, {}, 0, "h", 1},
        {"offscreen", Qt::Key_L, {}, 0, "l", 4},
        {"offscreen", 0x420, {}, AC06, "р", 0},
    };
    for (const Pripad& p : pripady) {
        const QKeyEvent e(QEvent::KeyPress, p.klavesa, p.mod, p.kod, 0, 0, QString::fromUtf8(p.text));
        EXPECT_EQ(klavesy::sloupec(e, QString::fromLatin1(p.platforma)), p.sloupec)
            << p.platforma << " key " << p.kod << " \"" << p.text << '"';
    }
}

}  // namespace
