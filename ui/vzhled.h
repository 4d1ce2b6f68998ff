#pragma once
// The look and the sizes the windows share.

#include <QFont>
#include <QSize>

class QComboBox;
class QWidget;

namespace okna {

// The windows' font, 11 pixels high: MS Sans Serif where it exists, else a
// face of Arial's widths, which keeps the captions at their designed sizes
// (the system sans runs a good tenth wider).
QFont pismo();

// The windows were designed by their outer size in a classic Windows frame:
// 8 pixels of frame across, title bar and frame 27 down. The client area
// such an outer size leaves, and back.
QSize klient(const QSize& vnejsi);
QSize vnejsi(const QSize& klient);

// The help and about windows: the windows' font on the button face colour.
void nastavOkno(QWidget* okno);

// The table's look, shared by the main window, the settings dialog and the
// card viewer: green behind black text in the windows' font. Labels grow to
// fit their captions, as the designed ones did, rather than cut them.
void vzhledStolu(QWidget* okno);

// A drop-down list opens below the field as a list of eight rows that
// scrolls, as the classic ones do, whatever the style's own habit (Fusion
// lays every item out over the field, up to the whole screen's height).
void rozbalovaci(QComboBox* seznam);

// Places the window, by its designed outer size, in the middle of its screen.
void doprostred(QWidget* okno);

}  // namespace okna
