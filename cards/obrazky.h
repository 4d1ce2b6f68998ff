#pragma once
// Card pictures: loading them from their files, the error card that stands in
// for a picture that cannot be loaded, and the fallback every showing follows.

#include <QColor>
#include <QImage>
#include <QString>

namespace obrazky {

constexpr int SIRKA = 71;   // every card picture is 71 x 96
constexpr int VYSKA = 96;
constexpr QRgb ZELENA = qRgb(0, 128, 0);   // the table

// A blank 71 x 96 picture in the table colour (the format every card image uses).
QImage prazdna(int sirka = SIRKA, int vyska = VYSKA);

// The top-left 71 x 96 pixels of any picture as a card picture in that format,
// never scaled; where `z` is smaller the rest is table green. Gives `z` itself
// (shared, not copied) when it already is a card picture.
QImage karta(const QImage& z);

// Loads the picture file into `cil`, replacing what it held, and gives true.
// The picture is never scaled: `cil` becomes 71 x 96 holding its top-left
// 71 x 96 pixels (a smaller picture leaves the rest table green).
// On any failure (missing, unreadable, not a picture, absurd size) gives false
// and leaves `cil` as it was.
bool nacti(const QString& soubor, QImage& cil);

// Draws the error card over the whole 71 x 96 of `cil` (made 71 x 96 first):
// the card outline, white, and "Chyba:" over `jmeno` in red.
void chyba(QImage& cil, const QString& jmeno);

// The error-card fallback: loads `soubor` into `cil`; when that fails, draws
// the error card naming `text` into `pomocny` (the main window's scratch
// picture) and copies its 71 x 96 rectangle onto `cil`. Gives whether the file
// loaded.
bool ukaz(const QString& soubor, QImage& cil, QImage& pomocny, const QString& text);

}  // namespace obrazky
