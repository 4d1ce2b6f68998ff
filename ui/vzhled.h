#pragma once
// The look the windows share.

#include <QFont>

class QWidget;

// The windows' font, 11 pixels high: MS Sans Serif where it exists, else a
// face of Arial's widths, which keeps the captions at their designed sizes
// (the system sans runs a good tenth wider).
QFont pismoOken();

// The table's look, shared by the main window, the settings dialog and the
// card viewer: green behind black text in the windows' font. Labels grow to
// fit their captions, as the designed ones did, rather than cut them.
void vzhledStolu(QWidget* okno);
