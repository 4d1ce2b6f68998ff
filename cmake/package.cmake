# The Debian package, made by CPack from this build tree:
#   cpack -G DEB      (./run.sh package leaves it in the build folder)
# It holds the components "frndal" and "debian" of cmake/install.cmake under
# /usr. Its dependencies are those dpkg-shlibdeps finds for the program, and
# what the game needs at run time that no library states: the Liberation
# fonts of its windows and Qt's Czech translation (the game's own
# translations are inside the program).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME frndal)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "tým Frndal")
set(CPACK_PACKAGE_CONTACT "tým Frndal <frndal@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL frndal debian)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME frndal)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "tým Frndal <frndal@example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.org/frndal/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[speed card game for one player against the computer
Frndal is a race of cards: you and the computer each get fifteen cards,
dealt as five piles with only the top card face up, and both throw them
onto one shared heap at any moment, without turns. A card fits when its
rank is one higher or one lower than the heap's, whatever the suit.
Whoever is first rid of all fifteen cards wins. The game speaks Czech
to a Czech or Slovak locale and English to any other.

Frndal je závod v kartách: vy i počítač dostanete patnáct karet,
rozdaných do pěti hromádek, z nichž je vidět jen vrchní karta, a oba je
házíte na společnou hromádku uprostřed stolu kdykoli a bez tahů. Karta se
hodí, je-li o jednu vyšší nebo nižší než karta na hromádce, bez ohledu na
barvu.
Vyhrává ten, kdo se první zbaví všech patnácti karet.]=])

include(CPack)
