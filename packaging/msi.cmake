# The Windows Installer package's source (msi.wxs.in), in msi/ of the build
# tree, which packaging/make_msi.sh builds with wixl. Its codes are
# derived, not drawn: the UpgradeCode from the program and its width alone,
# so that every version replaces the one before; the component's code from
# the version too; the ProductCode and the package's own code from the
# package's contents, which make_msi.sh hashes, so that the same sources
# make the same package and other contents another. The x86 and x64
# packages have codes of their own and can stand side by side. A second
# source, of the lower version 0.9.0, is for the test of an upgrade.
# A tree that makes no MSI for the release (release/files) has none.
release_file_name(msi_file msi)
if(msi_file STREQUAL "")
  return()
endif()
set(msi_namespace 3b6f7c5e-2c1a-5d43-9a4e-5f0e8b2d7c61)
function(msi_code out name)
  string(UUID code NAMESPACE ${msi_namespace} NAME "${PROJECT_NAME} ${TOOL_WINDOWS_SYSTEM} ${name}"
    TYPE SHA1 UPPER)
  set(${out} ${code} PARENT_SCOPE)
endfunction()
# The width's folder, component kind, architecture and platform are
# cmake/windows.cmake's.
msi_code(msi_upgrade_code upgrade)
# The files beside the program, as the zip has them (install.cmake): a
# File row each, and a beside line each in the description, which
# make_msi.sh copies.
set(msi_files "")
foreach(path IN LISTS TOOL_WINDOWS_FILES)
  get_filename_component(file_name ${path} NAME)
  string(MAKE_C_IDENTIFIER "file_${file_name}" file_id)
  string(APPEND msi_files "\n            <File Id=\"${file_id}\" Name=\"${file_name}\" Source=\"${file_name}\"/>")
endforeach()
# The actions that set the Path probes (msi.wxs.in), each with its
# condition, in this order just before CostFinalize, in both the UI's and
# the install's sequence.
set(msi_probe_actions
  "SetDefaultPath|" "SetDefaultFolder|NOT INSTALLDIR" "SetPathProbe|"
  "SetF1|" "SetF2|" "SetF3|" "SetF4|" "SetVariable64|VersionNT64" "SetVariable32|NOT VersionNT64")
foreach(n 5 6 7 8 9 10)
  list(APPEND msi_probe_actions "SetF${n}|INSTALLDIR ~= DEFAULT_FOLDER")
endforeach()
set(msi_probe_sequences "")
foreach(table InstallUISequence InstallExecuteSequence)
  string(APPEND msi_probe_sequences "    <${table}>\n")
  set(sequence 981)
  foreach(entry IN LISTS msi_probe_actions)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 action)
    list(LENGTH entry fields)
    set(condition "")
    if(fields GREATER 1)
      list(GET entry 1 condition)
    endif()
    if(condition STREQUAL "")
      string(APPEND msi_probe_sequences "      <Custom Action=\"${action}\" Sequence=\"${sequence}\"/>\n")
    else()
      string(APPEND msi_probe_sequences "      <Custom Action=\"${action}\" Sequence=\"${sequence}\">${condition}</Custom>\n")
    endif()
    math(EXPR sequence "${sequence} + 1")
  endforeach()
  string(APPEND msi_probe_sequences "    </${table}>")
  if(table STREQUAL InstallUISequence)
    string(APPEND msi_probe_sequences "\n")
  endif()
endforeach()
# The environment variable that names the Program Files of this width on
# 64-bit Windows, as a user may write the folder on Path.
if(TOOL_WINDOWS_BITS EQUAL 64)
  set(msi_program_files_variable ProgramFiles)
else()
  set(msi_program_files_variable "ProgramFiles(x86)")
endif()
foreach(msi_version ${PROJECT_VERSION} 0.9.0)
  msi_code(msi_component "component ${msi_version}")
  msi_code(msi_path_component "path component ${msi_version}")
  release_file_name(msi_file msi ${msi_version})
  if(msi_version STREQUAL PROJECT_VERSION)
    set(msi_name ${PROJECT_NAME})
    release_file_arch(msi ${TOOL_MSI_ARCH})
  else()
    set(msi_name older)
  endif()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/msi.wxs.in ${PROJECT_BINARY_DIR}/msi/${msi_name}.wxs @ONLY)
  # What make_msi.sh needs besides the source: the source's name, the
  # package's width and version, the codes' namespace, the UpgradeCode and the
  # summary's fields.
  foreach(setting
      "source;${msi_name}"
      "arch;${TOOL_MSI_ARCH}"
      "version;${msi_version}"
      "platform;${TOOL_MSI_PLATFORM}"
      "namespace;${msi_namespace}"
      "upgrade_code;{${msi_upgrade_code}}"
      "subject;${PROJECT_NAME} ${msi_version}"
      "author;${TOOL_COMPANY}")
    describe(msi ${msi_file} ${setting})
  endforeach()
  foreach(path IN LISTS TOOL_WINDOWS_FILES)
    describe(msi ${msi_file} beside ${path})
  endforeach()
endforeach()
