# The Debian package of the whole suite, made by "cpack -G DEB" in the build
# folder. Library dependencies come from dpkg-shlibdeps; Depends and
# Recommends below name what the programs load at run time without linking.
set(SUITE_DEB_NAME orvane-tandril)
set(SUITE_DEB_MAINTAINER "Orvane <packages@orvane.invalid>")

# The changelog's newest entry must be this version, or the package would
# describe another release.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog suite_deb_newest LIMIT_COUNT 1)
if(NOT suite_deb_newest MATCHES "^${SUITE_DEB_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog starts with \"${suite_deb_newest}\", not version ${PROJECT_VERSION}")
endif()

# Files Debian policy wants in every package: the copyright notice and the
# changelog, compressed reproducibly (no name, no time stamp).
set(suite_deb_doc ${CMAKE_BINARY_DIR}/packaging/debian-doc)
add_custom_command(
  OUTPUT ${suite_deb_doc}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/debian/changelog ${suite_deb_doc}/changelog
  COMMAND gzip -9nf ${suite_deb_doc}/changelog
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
  VERBATIM)
add_custom_target(suite_deb_doc ALL DEPENDS ${suite_deb_doc}/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${suite_deb_doc}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${SUITE_DEB_NAME})

set(CPACK_PACKAGE_NAME ${SUITE_DEB_NAME})
set(CPACK_PACKAGE_VENDOR "Orvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${SUITE_DEB_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary study suite for Korean-speaking learners")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_PACKAGE_NAME ${SUITE_DEB_NAME})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SUITE_DEB_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The plugins in their private folder are loaded by path: they get
# no shlibs file, and no program links them.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Loaded by Qt, never linked: the X11 platform plugin and the SQLite driver
# of the learning history.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
# Korean glyphs, Korean standard dialogs, and the sound and speech back ends.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-noto-cjk, qt6-translations-l10n, gstreamer1.0-plugins-good, gstreamer1.0-libav, qt6-speech-speechd-plugin")
# The long description: CPack puts the summary above it, indents its lines
# and marks the blank ones.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Four desktop programs, with Korean windows, for learning the words of a
foreign language from word books.

tandril opens word books from files or web addresses and drills them with
typed-answer, multiple-choice and synonym tests, flash cards, a paged note
and a clip note, and keeps a learning history that schedules reviews.

zerel manages the word-book folder and writes word books, with their
pictures and sounds, in a creation wizard. kimo turns free text lists into
word books and converts between word-book formats (CSV, TSV, KVTML, Anki
packages). dovan merges word books and divides them into new ones.")
include(CPack)
