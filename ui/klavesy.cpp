#include "ui/klavesy.h"

#include <QKeyEvent>

namespace klavesy {

namespace {

// The key right of L, <AC10>: its X keycode, which Qt reports as the scan
// code on X11 and, as an evdev code plus 8, on Wayland.
constexpr quint32 KOD_AC10 = 47;

bool maKody(const QString& platforma)
{
    return platforma == QLatin1String("xcb") || platforma.startsWith(QLatin1String("wayland"));
}

// Where the platform tells the physical key, that decides, whatever the
// layout: on the Czech layout ";" (left of 1) and ":" (Shift+period) come
// from other keys and must not throw. Elsewhere only "ů" is sure to come
// from that key; ";" and ":" could come from anywhere.
bool jeKlavesaU(const QKeyEvent& e, const QString& platforma)
{
    if (e.nativeScanCode() != 0 && maKody(platforma))
        return e.nativeScanCode() == KOD_AC10;
    return e.key() == 0x16E || e.key() == 0x16F || e.text() == QStringLiteral("ů") || e.text() == QStringLiteral("Ů");
}

}  // namespace

int sloupec(const QKeyEvent& e, const QString& platforma)
{
    switch (e.key()) {
    case Qt::Key_H: return 1;
    case Qt::Key_J: return 2;
    case Qt::Key_K: return 3;
    case Qt::Key_L: return 4;
    default: return jeKlavesaU(e, platforma) ? 5 : 0;
    }
}

}  // namespace klavesy
