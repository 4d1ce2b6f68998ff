#pragma once
// The five pile keys: H, J, K and L by the letters they type, and the key
// right of L, which carries "ů" on the Czech layout and ";" on the US one.

#include <QString>

class QKeyEvent;

namespace klavesy {

// The table column (1 .. 5) of a pile key, or 0 for any other key, on the
// platform named `platforma` (QGuiApplication::platformName()).
int sloupec(const QKeyEvent& e, const QString& platforma);

}  // namespace klavesy
