# Installation: the program folder as the game needs it, a launcher on the
# PATH, and the desktop's menu entry, software-centre listing, icons and
# manual pages.
#
# The game finds its card folders beside its executable, so the whole program
# folder goes to one place and the launcher only starts it from there. Two
# layouts share one build tree:
#   `cmake --install` (components "frndal" and "predpona"): <prefix>/lib/frndal
#       and <prefix>/bin/frndal, for any prefix (a prefix the player cannot
#       write, such as /usr/local, works as the package does);
#   the Debian package (components "frndal" and "debian", cmake/package.cmake):
#       /usr/lib/games/frndal and /usr/games/frndal, as games are laid out
#       there, the program folder without its owner's write bit so that even
#       root running the game finds it read-only and keeps the settings and own
#       cards in the home folder; and the package's copyright and changelog.

set(FRNDAL_RELEASE_DATE 2026-12-16)

# One set of rules for the program folder and the launcher in each layout.
function(frndal_install_program komponenta slozka spoustec vylouceni)
  install(TARGETS frndal RUNTIME DESTINATION ${slozka} COMPONENT ${komponenta} ${vylouceni})
  # The card pictures drawn at build time; a Frndal.dat left in the build tree
  # by a game played there stays behind.
  install(DIRECTORY ${FRNDAL_PROGRAM_DIR}/Averzy ${FRNDAL_PROGRAM_DIR}/Reverzy
    DESTINATION ${slozka} COMPONENT ${komponenta} ${vylouceni})
  # The launcher finds the program relative to itself.
  file(RELATIVE_PATH FRNDAL_LAUNCHER_TARGET /${spoustec} /${slozka}/frndal)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/frndal.in
    ${CMAKE_BINARY_DIR}/spoustec-${komponenta}/frndal @ONLY)
  install(PROGRAMS ${CMAKE_BINARY_DIR}/spoustec-${komponenta}/frndal
    DESTINATION ${spoustec} COMPONENT ${komponenta} ${vylouceni})
endfunction()

frndal_install_program(predpona lib/frndal bin "")
frndal_install_program(debian lib/games/frndal games EXCLUDE_FROM_ALL)
# Last of the program folder's rules: its owner may not write it.
install(CODE [[
  file(CHMOD "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/games/frndal"
    DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
]] COMPONENT debian EXCLUDE_FROM_ALL)

# The menu entry, the software centre's listing and the icons.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.example.frndal.desktop
  DESTINATION share/applications COMPONENT frndal)
configure_file(${PROJECT_SOURCE_DIR}/packaging/org.example.frndal.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/org.example.frndal.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/org.example.frndal.metainfo.xml
  DESTINATION share/metainfo COMPONENT frndal)
install(DIRECTORY ${FRNDAL_IKONY_DIR}/ DESTINATION share/icons/hicolor COMPONENT frndal)

# The manual pages, compressed without a time stamp as Debian wants them.
find_program(FRNDAL_GZIP gzip REQUIRED)
set(_manualy)
foreach(_jazyk en cs)
  if(_jazyk STREQUAL en)
    set(_zdroj ${PROJECT_SOURCE_DIR}/packaging/frndal.6.in)
    set(_cil share/man/man6)
  else()
    set(_zdroj ${PROJECT_SOURCE_DIR}/packaging/frndal.${_jazyk}.6.in)
    set(_cil share/man/${_jazyk}/man6)
  endif()
  set(_stranka ${CMAKE_BINARY_DIR}/man/${_jazyk}/frndal.6)
  configure_file(${_zdroj} ${_stranka} @ONLY)
  add_custom_command(OUTPUT ${_stranka}.gz
    COMMAND ${FRNDAL_GZIP} -9nf -k ${_stranka}
    DEPENDS ${_stranka}
    VERBATIM)
  list(APPEND _manualy ${_stranka}.gz)
  install(FILES ${_stranka}.gz DESTINATION ${_cil} COMPONENT frndal)
endforeach()

# The package's own documents.
execute_process(COMMAND date -u -R -d "${FRNDAL_RELEASE_DATE} 12:00:00"
  OUTPUT_VARIABLE FRNDAL_RELEASE_DATE_RFC OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(_changelog ${CMAKE_BINARY_DIR}/doc/changelog.Debian)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in ${_changelog} @ONLY)
add_custom_command(OUTPUT ${_changelog}.gz
  COMMAND ${FRNDAL_GZIP} -9nf -k ${_changelog}
  DEPENDS ${_changelog}
  VERBATIM)
add_custom_target(dokumenty ALL DEPENDS ${_manualy} ${_changelog}.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides RENAME frndal
  DESTINATION share/lintian/overrides COMPONENT debian EXCLUDE_FROM_ALL)
# The version carries no Debian revision, so the package is a native one and
# its changelog is changelog.gz.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
  DESTINATION share/doc/frndal COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${_changelog}.gz RENAME changelog.gz
  DESTINATION share/doc/frndal COMPONENT debian EXCLUDE_FROM_ALL)
