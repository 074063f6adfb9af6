# What an install puts in place, in one of three layouts:
# - Windows: one folder with the program and TOOL_WINDOWS_FILES (the
#   PowerShell completion, the licence, the README, the changelog and the
#   notices);
# - a portable Linux build: a tree for a tarball, bin/ and share/ as a
#   prefix wants them, with the licence, the README, the changelog and the
#   notices at its top;
# - any other Linux build: the layout of a Debian package, with the manual
#   page compressed and the copyright file, changelog and notices in the
#   documentation folder, which `cmake --install --prefix /usr/local` suits
#   too; or, with TOOL_RPM, the layout of an RPM for Fedora and its kin, the
#   licence and notices under share/licenses and zsh's completion in
#   site-functions.
# The documentation folder is named after the package, as Debian wants it;
# a packager's own CMAKE_INSTALL_DOCDIR stands.
set(package_name ${TOOL_PACKAGE_NAME})
if(NOT DEFINED CMAKE_INSTALL_DOCDIR)
  set(CMAKE_INSTALL_DOCDIR share/doc/${package_name} CACHE PATH
    "Documentation (share/doc/${package_name})")
endif()
include(GNUInstallDirs)
# Folders that an install makes are 0755, less the umask of whoever runs
# it, since CMake makes them with mkdir; the packages' staging tree is set
# to exactly 0755 whatever the umask (staging_modes.cmake).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(program SHGetSpecialFolderLocation)
set(completions ${PROJECT_SOURCE_DIR}/completions)
# The one folder of the zip and of the portable tarball: their names
# less the suffix (packaging.cmake). A tree that makes neither for the
# release names its folder by the package and the version alone.
include(${CMAKE_CURRENT_LIST_DIR}/release_files.cmake)
if(WIN32)
  release_file_name(archive zip)
  string(REGEX REPLACE "[.]zip$" "" TOOL_RELEASE_FOLDER "${archive}")
elseif(TOOL_STATIC)
  release_file_name(archive tarball)
  string(REGEX REPLACE "[.]tar[.]gz$" "" TOOL_RELEASE_FOLDER "${archive}")
endif()
if((WIN32 OR TOOL_STATIC) AND TOOL_RELEASE_FOLDER STREQUAL "")
  set(TOOL_RELEASE_FOLDER ${package_name}-${PROJECT_VERSION})
endif()

# NOTICES: what the release preset's program links in, each part's
# version, licence, source and notice (release/notices.sh), beside the
# licence in every package of the preset; and beside it LGPL-2.1 where a
# part is under the LGPL 2.1. A tree of no release preset, or of one whose
# program links nothing in, has neither.
set(notices "")
if(NOT TOOL_RELEASE_PRESET STREQUAL "")
  file(STRINGS ${PROJECT_SOURCE_DIR}/release/linked linked REGEX "^${TOOL_RELEASE_PRESET}\t")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/release/linked)
endif()
if(linked)
  set(notices ${PROJECT_BINARY_DIR}/NOTICES)
  add_custom_command(OUTPUT ${notices}
    COMMAND sh -c "sh release/notices.sh \"$0\" >\"$1.new\" && mv \"$1.new\" \"$1\"" ${TOOL_RELEASE_PRESET} ${notices}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DEPENDS ${PROJECT_SOURCE_DIR}/release/linked ${PROJECT_SOURCE_DIR}/release/notices.sh
      ${PROJECT_SOURCE_DIR}/cmake/publisher.cmake
    VERBATIM
    COMMENT "Writing the notices of what the program links in")
  add_custom_target(notices ALL DEPENDS ${notices})
  execute_process(COMMAND sh release/notices.sh --lgpl ${TOOL_RELEASE_PRESET}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} RESULT_VARIABLE lgpl)
  if(lgpl EQUAL 0)
    list(APPEND notices /usr/share/common-licenses/LGPL-2.1)
  endif()
endif()
# Their names, for the packages' tests.
list(TRANSFORM notices REPLACE ".*/" "" OUTPUT_VARIABLE TOOL_NOTICE_FILES)

if(WIN32)
  # The completion's comment names the folder that the zip unpacks to, as
  # the README does.
  configure_file(${completions}/${program}-completion.ps1
    ${PROJECT_BINARY_DIR}/${program}-completion.ps1 @ONLY)
  install(TARGETS ${program} RUNTIME DESTINATION .)
  # The files beside the program, in the zip and the Windows Installer
  # package alike (msi.cmake reads this list).
  set(TOOL_WINDOWS_FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
    ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_BINARY_DIR}/${program}-completion.ps1 ${notices})
  install(FILES ${TOOL_WINDOWS_FILES} DESTINATION .)
  return()
endif()

install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The paths where each shell looks for the completions that packages bring.
install(FILES ${completions}/${program}.bash
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
  RENAME ${program})
if(TOOL_RPM)
  set(zsh_completions site-functions)
else()
  set(zsh_completions vendor-completions)
endif()
install(FILES ${completions}/_${program}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/${zsh_completions})
install(FILES ${completions}/${program}.fish
  DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

set(page ${PROJECT_BINARY_DIR}/${program}.1)
if(TOOL_STATIC)
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
    ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${notices} DESTINATION .)
  return()
endif()

# Compressed as Debian wants them: the most, with no name or time inside, so
# that the same sources give the same bytes.
set(docs ${PROJECT_BINARY_DIR}/doc)
file(MAKE_DIRECTORY ${docs})
add_custom_command(OUTPUT ${page}.gz
  COMMAND sh -c "gzip -9n -c \"$0\" >\"$1\"" ${page} ${page}.gz
  DEPENDS ${page}
  VERBATIM
  COMMENT "Compressing the manual page")
add_custom_command(OUTPUT ${docs}/changelog.gz
  COMMAND sh -c "sh \"$0\" debian \"$1\" \"$2\" \"$3\" | gzip -9n >\"$4\""
    ${PROJECT_SOURCE_DIR}/packaging/changelog.sh
    ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${package_name} ${TOOL_MAINTAINER}
    ${docs}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    ${PROJECT_SOURCE_DIR}/packaging/changelog.sh
  VERBATIM
  COMMENT "Writing the Debian changelog")
add_custom_target(debian_docs ALL DEPENDS ${page}.gz ${docs}/changelog.gz)
install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# An RPM's licence goes where Fedora's %license puts it, and its changelog
# is in the package's header (packaging.cmake); the documentation folder
# holds CHANGELOG.md itself.
if(TOOL_RPM)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${notices}
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/licenses/${package_name})
  install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  return()
endif()

# The copyright file in Debian's machine-readable format, with the licence
# text of LICENSE itself, from its permission notice on.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(FIND "${license}" "Permission is hereby granted" start)
string(SUBSTRING "${license}" ${start} -1 license)
string(STRIP "${license}" license)
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " license "${license}")
file(WRITE ${docs}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}
Upstream-Contact: ${TOOL_MAINTAINER}

Files: *
Copyright: ${TOOL_COPYRIGHT_HOLDERS}
License: ${TOOL_LICENSE_DEBIAN}

License: ${TOOL_LICENSE_DEBIAN}
 ${license}
")

install(FILES ${docs}/copyright ${docs}/changelog.gz ${notices}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
