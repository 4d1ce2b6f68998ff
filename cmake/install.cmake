# Installation: the program folder as the game needs it, a launcher on the
# PATH, and a desktop entry with the game's own icon for the desktop's menu.
#
# The game finds its card folders, and keeps its settings file Frndal.dat,
# beside its executable. So the whole program folder goes to one place,
# <prefix>/lib/frndal, and <prefix>/bin/frndal only starts it from there.
# Installed where the player cannot write (such as /usr), the game keeps each
# player's settings and own cards in the player's XDG folders instead.

set(FRNDAL_INSTALL_DIR lib/frndal)

install(TARGETS frndal RUNTIME DESTINATION ${FRNDAL_INSTALL_DIR})
# The card pictures drawn at build time; a Frndal.dat left in the build tree
# by a game played there stays behind.
install(DIRECTORY ${FRNDAL_PROGRAM_DIR}/Averzy ${FRNDAL_PROGRAM_DIR}/Reverzy
  DESTINATION ${FRNDAL_INSTALL_DIR})

install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/frndal DESTINATION bin)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/frndal.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/frndal.png DESTINATION share/icons/hicolor/64x64/apps)
