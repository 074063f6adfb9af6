# Release packages: a .deb for Linux, a tarball for a portable Linux build,
# a .zip for Windows, each of what the install rules put in place and each
# with the version of project().
set(CPACK_PACKAGE_NAME ${TOOL_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "${TOOL_COMPANY}")
set(CPACK_PACKAGE_CONTACT "${TOOL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "SHGetSpecialFolderLocation prints where the desktop's special folders lie:"
  "the documents folder, the desktop, application data, fonts, the start menu"
  "and others, each known by its number in the Windows shell's numbering (its"
  "CSIDL value). On Linux it finds them the freedesktop way, from the XDG"
  "base-directory variables and user-dirs.dirs, for people at a prompt and"
  "for scripts.")
# Stripped: the Windows program is already, at its link, and a strip of it
# here would take an Authenticode signature off (build_release.sh signs it
# before it is packaged).
if(NOT WIN32)
  set(CPACK_STRIP_FILES ON)
endif()
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
# The same bytes from the same sources, whatever the umask, time zone or
# day: staging_modes.cmake sets the modes of what is archived, and
# cpack_options.cmake the times. The owners are root's when CPack runs
# under fakeroot, as tools/package runs it.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_options.cmake.in
  ${PROJECT_BINARY_DIR}/cpack_options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack_options.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/staging_modes.cmake)

# What this tree gives a release, one file a line: its name, a tab, and
# whom it is for (release-files in the build tree). The release recipe
# (build_release.sh), its check (check_release.sh) and the docs' table of
# release files read it; a new kind of package adds its line here.
function(release_file name for)
  set_property(GLOBAL APPEND PROPERTY tool_release_files "${name}\t${for}")
endfunction()
set(release_base ${TOOL_PACKAGE_NAME}-${PROJECT_VERSION})

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/msi.cmake)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME ${TOOL_WINDOWS_SYSTEM})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  release_file(${release_base}-${TOOL_WINDOWS_SYSTEM}.zip "${TOOL_WINDOWS_BITS}-bit Windows, unpacked anywhere")
  if(TOOL_WINDOWS_64)
    # The manifests of both widths' files, which release/scoop_manifest.sh
    # and winget_manifests.sh write from this tree's release.settings:
    # Scoop's with its version pointer, and winget's three in a zip of
    # winget-pkgs' folder layout.
    release_file(${TOOL_PACKAGE_NAME}.json "Scoop's manifest of the zips")
    release_file(LATEST "the version, for the top of the download folder, where Scoop's checkver reads it")
    release_file(${release_base}-winget.zip "winget's manifests of the zips and the MSIs")
  endif()
elseif(TOOL_PORTABLE)
  set(CPACK_GENERATOR TGZ)
  set(CPACK_SYSTEM_NAME linux-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  release_file(${release_base}-linux-${CMAKE_SYSTEM_PROCESSOR}.tar.gz
    "any Linux on ${CMAKE_SYSTEM_PROCESSOR}, whatever its C library or age")
elseif(TOOL_RPM)
  include(${CMAKE_CURRENT_LIST_DIR}/rpm.cmake)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TOOL_HOMEPAGE_URL}")
  # The C library, at the version the program was linked against.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_SET_DESTDIR OFF)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_post_build.cmake)
  release_file(${TOOL_PACKAGE_NAME}_${PROJECT_VERSION}_amd64.deb
    "Debian 12, Ubuntu and their kin on x86_64")
  # The native tree gives the sources too (make_source_tarball.sh), and
  # the licence and the changelog as they stand there, which winget's
  # manifests link.
  release_file(${release_base}.tar.gz "the sources of the release's commit, built without git")
  release_file(LICENSE "the licence, which winget's manifests link")
  release_file(CHANGELOG.md "what changed in each release, which winget's manifests link")
endif()

# What the release's manifests say of it (release/manifest_inputs.sh).
file(WRITE ${PROJECT_BINARY_DIR}/release.settings
  "name=${TOOL_PACKAGE_NAME}\n"
  "version=${PROJECT_VERSION}\n"
  "url=${TOOL_RELEASE_URL}\n"
  "program=${PROJECT_NAME}\n"
  "description=${PROJECT_DESCRIPTION}\n"
  "publisher=${TOOL_COMPANY}\n"
  "homepage=${TOOL_HOMEPAGE_URL}\n"
  "license=${TOOL_LICENSE}\n"
  "copyright=${TOOL_COPYRIGHT}\n")

include(CPack)

get_property(release_files GLOBAL PROPERTY tool_release_files)
list(JOIN release_files "\n" release_files)
file(WRITE ${PROJECT_BINARY_DIR}/release-files "${release_files}\n")
