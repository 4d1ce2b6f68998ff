#include "ui/klavesy.h"

#include <QKeyEvent>

namespace klavesy {

namespace {

// The X keycodes of the keys in the places of H, J, K, L and the key right of
// L (<AC06> .. <AC10>), which Qt reports as the scan code on X11 and, as an
// evdev code plus 8, on Wayland.
constexpr quint32 KOD_AC06 = 43;
constexpr quint32 KOD_AC10 = 47;

bool maKody(const QKeyEvent& e, const QString& platforma)
{
    return e.nativeScanCode() != 0
           && (platforma == QLatin1String("xcb") || platforma.startsWith(QLatin1String("wayland")));
}

}  // namespace

int sloupec(const QKeyEvent& e, const QString& platforma)
{
    // On the Czech layout ";" (left of 1) and ":" (Shift+period) come from
    // other keys and must not throw; nor must a letter H typed elsewhere.
    if (maKody(e, platforma)) {
        const quint32 kod = e.nativeScanCode();
        return kod >= KOD_AC06 && kod <= KOD_AC10 ? static_cast<int>(kod - KOD_AC06) + 1 : 0;
    }
    switch (e.key()) {
    case Qt::Key_H: return 1;
    case Qt::Key_J: return 2;
    case Qt::Key_K: return 3;
    case Qt::Key_L: return 4;
    default:
        // Only "ů" is sure to come from the key right of L; ";" and ":"
        // could come from anywhere.
        return e.key() == 0x16E || e.key() == 0x16F || e.text() == QStringLiteral("ů")
                       || e.text() == QStringLiteral("Ů")
                   ? 5
                   : 0;
    }
}

}  // namespace klavesy
