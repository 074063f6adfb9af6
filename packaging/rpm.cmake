# The RPM, for Fedora, openSUSE, RHEL and their kin: the same program and
# install rules as the .deb, in their layout (install.cmake), with the
# changelog of CHANGELOG.md in its header. Built the same bytes from the
# same sources: rpmbuild takes the build time and clamps every file's time
# to SOURCE_DATE_EPOCH (cpack_options.cmake sets it), names no build host,
# and runs none of the distribution's post-install steps, which would strip
# and compress again what is already stripped and compressed. Its database
# is the build tree's, not the one that Debian's rpm keeps in the home.
set(CPACK_GENERATOR RPM)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_ARCHITECTURE ${CMAKE_SYSTEM_PROCESSOR})
release_file_name(rpm_file rpm)
if(rpm_file)
  set(CPACK_RPM_FILE_NAME ${rpm_file})
  release_file_arch(rpm ${CPACK_RPM_PACKAGE_ARCHITECTURE})
endif()
set(CPACK_RPM_PACKAGE_LICENSE ${TOOL_LICENSE})
set(CPACK_RPM_PACKAGE_URL "${TOOL_HOMEPAGE_URL}")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed where it is built for, never elsewhere; the licence marked as
# one, as Fedora wants it (rpm -qL lists it).
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_USER_FILELIST
  "%license /usr/${CMAKE_INSTALL_DATAROOTDIR}/licenses/${TOOL_PACKAGE_NAME}/LICENSE")
set(CPACK_RPM_SPEC_MORE_DEFINE [[
%define packager @TOOL_MAINTAINER@
%define _dbpath @PROJECT_BINARY_DIR@/rpmdb
%define _buildhost reproducible
%define source_date_epoch_from_changelog 0
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _build_id_links none
%define debug_package %{nil}
%define __os_install_post %{nil}
]])
string(CONFIGURE "${CPACK_RPM_SPEC_MORE_DEFINE}" CPACK_RPM_SPEC_MORE_DEFINE @ONLY)
# The folders that the system's own packages own (filesystem, which every
# system has). The completions' folders belong to bash-completion, zsh and
# fish, which the package does not require: it owns them too, so that
# removing it leaves none of them behind where those are not installed.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
  /usr/share/man /usr/share/man/man1 /usr/share/licenses)
set(rpm_changelog ${PROJECT_BINARY_DIR}/rpm-changelog)
execute_process(
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/changelog.sh rpm ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    ${TOOL_PACKAGE_NAME} ${TOOL_MAINTAINER}
  OUTPUT_FILE ${rpm_changelog} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "packaging/changelog.sh failed on CHANGELOG.md")
endif()
set(CPACK_RPM_CHANGELOG_FILE ${rpm_changelog})
# CPack's RPM generator writes a Group tag always, which Fedora no longer
# has: the package is made from a spec template of our own.
set(CPACK_RPM_USER_BINARY_SPECFILE ${CMAKE_CURRENT_LIST_DIR}/rpm.spec.in)
