#pragma once
// The five pile keys: the keys in the places of H, J, K and L and the key
// right of L (which carries "ů" on the Czech layout and ";" on the US one).

#include <QString>

class QKeyEvent;

namespace klavesy {

// The table column (1 .. 5) of a pile key, or 0 for any other key, on the
// platform named `platforma` (QGuiApplication::platformName()). Where the
// platform tells the physical key (X11, Wayland), its place decides, whatever
// the layout types there: Russian "р о л д ж" throw as well as Czech
// "h j k l ů". Elsewhere the letters H, J, K, L decide, and "ů" for the fifth.
int sloupec(const QKeyEvent& e, const QString& platforma);

}  // namespace klavesy
