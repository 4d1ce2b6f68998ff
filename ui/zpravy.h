#pragma once
// The message boxes of the game, captioned "Frndal". Tests put a recorder in
// place of the boxes, which would otherwise wait for a click.

#include <QString>
#include <functional>

class QWidget;

namespace zpravy {

enum class Druh {
    Zprava,     // the plain box: the text and OK, no icon
    Varovani,   // the warning icon and OK
    Chyba,      // the general error report: an error icon and OK
};

// Shows the text and waits until the box is closed.
void ukaz(const QString& text, Druh druh = Druh::Zprava, QWidget* rodic = nullptr);

// When set, receives every message in place of a box.
extern std::function<void(const QString& text, Druh druh)> nahrada;

}  // namespace zpravy
