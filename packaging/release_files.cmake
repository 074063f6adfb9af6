# The release's files as release/files lists them, read once here for the
# install rules and the packages:
#   TOOL_RELEASE_FILE_LINES  each file's line of the tree's description
#                            (packaging.cmake writes them), its name with
#                            the version filled in
#   release_file_name(OUT KIND [VERSION])
#                            the name of the file of KIND that this tree
#                            makes, for VERSION (the project's unless
#                            given); empty when it makes none
# A tree makes the files of the preset TOOL_RELEASE_PRESET names: each
# release preset sets it to its own name, and the presets built like one
# (sanitize, fuzz) inherit it, so that their packages have the same names.
set(TOOL_RELEASE_PRESET "" CACHE STRING
  "The release preset whose files this tree makes (release/files); none when empty")
set(release_files_list ${PROJECT_SOURCE_DIR}/release/files)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${release_files_list})
file(STRINGS ${release_files_list} release_files_lines REGEX "^[^#]")
set(TOOL_RELEASE_FILE_LINES "")
set(release_files_presets "")
foreach(line IN LISTS release_files_lines)
  if(line MATCHES "[;\\[\\]]")
    message(FATAL_ERROR "release/files: a line holds ; [ or ], which CMake cannot read: ${line}")
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 7)
    message(FATAL_ERROR "release/files: a line has ${count} columns, not 7: ${line}")
  endif()
  list(GET fields 0 template)
  list(GET fields 5 preset)
  list(APPEND release_files_presets ${preset})
  string(REPLACE "@name@" "${TOOL_PACKAGE_NAME}" template "${template}")
  string(REPLACE "@version@" "${PROJECT_VERSION}" name "${template}")
  list(REMOVE_AT fields 0)
  list(JOIN fields "\t" rest)
  list(APPEND TOOL_RELEASE_FILE_LINES "file\t${name}\t${rest}")
  if(preset STREQUAL TOOL_RELEASE_PRESET)
    list(GET fields 0 kind)
    if(DEFINED release_file_template_${kind})
      message(FATAL_ERROR "release/files lists two files of kind ${kind} for the preset ${preset}")
    endif()
    set(release_file_template_${kind} "${template}")
  endif()
endforeach()
if(NOT TOOL_RELEASE_PRESET STREQUAL "" AND NOT TOOL_RELEASE_PRESET IN_LIST release_files_presets)
  message(FATAL_ERROR "release/files lists no file of the preset ${TOOL_RELEASE_PRESET}")
endif()

function(release_file_name out kind)
  set(version ${PROJECT_VERSION})
  if(ARGC GREATER 2)
    set(version ${ARGV2})
  endif()
  string(REPLACE "@version@" "${version}" name "${release_file_template_${kind}}")
  set(${out} "${name}" PARENT_SCOPE)
endfunction()
