#pragma once
// The end of a session as a close of the main window: SIGTERM (a shutdown,
// `kill`) and SIGHUP (a logout, the terminal that started the game closed)
// would end the program on the spot, and the game under way would be lost.

class QWidget;

namespace konec {

// From now on SIGTERM and SIGHUP close `okno` as its close button does, from
// the event loop: the signal only writes a byte into a pipe, which the loop
// watches. A second signal of the kind ends the program at once, as it would
// without this; a signal the program was started to ignore (nohup) stays
// ignored.
void zavriPriSignalu(QWidget* okno);

}  // namespace konec
