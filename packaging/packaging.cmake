# Release packages: a .deb for Linux, a tarball for a portable Linux build,
# a .zip for Windows, each of what the install rules put in place and each
# with the version of project().
set(CPACK_PACKAGE_NAME ${TOOL_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "${TOOL_COMPANY}")
set(CPACK_PACKAGE_CONTACT "${TOOL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The long description is the README's opening paragraph, as it stands
# there.
file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
if(NOT readme MATCHES "^# [^\n]*\n\n(([^\n]+\n)+)\n")
  message(FATAL_ERROR "README.md opens with no title and paragraph, which the packages describe the tool by")
endif()
string(STRIP "${CMAKE_MATCH_1}" CPACK_PACKAGE_DESCRIPTION)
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

# The release's description (release.description in the build tree, which
# packaging/description.sh reads and build_release.sh merges for the whole
# release): what the release says of itself, every file of the release as
# release/files lists it (release_files.cmake), and what this tree's
# Windows Installer package needs (msi.cmake). The recipe, its checks, the
# manifests and the docs' table of release files read it.
function(describe)
  list(JOIN ARGN "\t" line)
  set_property(GLOBAL APPEND PROPERTY tool_release_description "${line}")
endfunction()
foreach(setting
    "name;${TOOL_PACKAGE_NAME}"
    "version;${PROJECT_VERSION}"
    "url;${TOOL_RELEASE_URL}"
    "program;${PROJECT_NAME}"
    "description;${PROJECT_DESCRIPTION}"
    "publisher;${TOOL_COMPANY}"
    "homepage;${TOOL_HOMEPAGE_URL}"
    "license;${TOOL_LICENSE}"
    "copyright;${TOOL_COPYRIGHT}")
  describe(release ${setting})
endforeach()
foreach(line IN LISTS TOOL_RELEASE_FILE_LINES)
  set_property(GLOBAL APPEND PROPERTY tool_release_description "${line}")
endforeach()
# release_file_arch(KIND ARCH): the architecture that release/files gives
# this tree's file of KIND is ARCH, the one it is built for.
function(release_file_arch kind arch)
  release_file_name(name ${kind})
  foreach(line IN LISTS TOOL_RELEASE_FILE_LINES)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 1 file)
    list(GET fields 4 file_arch)
    if(file STREQUAL name AND NOT file_arch STREQUAL arch)
      message(FATAL_ERROR "release/files gives ${name} the architecture ${file_arch}; this tree builds for ${arch}")
    endif()
  endforeach()
endfunction()

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/msi.cmake)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${TOOL_RELEASE_FOLDER})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  release_file_arch(zip ${TOOL_MSI_ARCH})
elseif(TOOL_STATIC)
  set(CPACK_GENERATOR TGZ)
  set(CPACK_PACKAGE_FILE_NAME ${TOOL_RELEASE_FOLDER})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  release_file_arch(tarball ${CMAKE_SYSTEM_PROCESSOR})
elseif(TOOL_RPM)
  include(${CMAKE_CURRENT_LIST_DIR}/rpm.cmake)
else()
  set(CPACK_GENERATOR DEB)
  # Debian's name of the architecture, in the package and its file name.
  set(deb_architecture_x86_64 amd64)
  set(deb_architecture_aarch64 arm64)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${deb_architecture_${CMAKE_SYSTEM_PROCESSOR}})
  release_file_name(deb_file deb)
  if(deb_file)
    set(CPACK_DEBIAN_FILE_NAME ${deb_file})
    release_file_arch(deb ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
  endif()
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TOOL_HOMEPAGE_URL}")
  # The C library, at the version the program was linked against.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_SET_DESTDIR OFF)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()

include(CPack)

get_property(description GLOBAL PROPERTY tool_release_description)
list(JOIN description "\n" description)
file(WRITE ${PROJECT_BINARY_DIR}/release.description "${description}\n")
