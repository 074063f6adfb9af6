# The time that the release files carry, so that the same sources build the
# same bytes on any day: SOURCE_DATE_EPOCH when the environment sets it,
# else the time of the last commit, which packaging/source_commit.sh reads
# (git's in a checkout, the record of packaging/source_commit in an archive
# of a commit), as the release's recipe does. Without either (files copied
# by hand), or without a shell to ask (a native Windows build), the tools
# take the build's own time, and this says so.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TOOL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  set(TOOL_SOURCE_DATE_EPOCH "")
  find_program(TOOL_SH sh)
  mark_as_advanced(TOOL_SH)
  if(TOOL_SH)
    execute_process(
      COMMAND ${TOOL_SH} packaging/source_commit.sh time
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE TOOL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT TOOL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(WARNING "These sources are neither a git checkout nor an archive of a commit: "
      "the packages made here carry the time they are made at, and no release "
      "can be made from them. Set SOURCE_DATE_EPOCH for a fixed time.")
  endif()
endif()
if(NOT TOOL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  set(TOOL_SOURCE_DATE_EPOCH "")
  return()
endif()

# The PE header's time stamp, and the checksum over it, are the linker's:
# mingw-w64's ld takes them from SOURCE_DATE_EPOCH.
if(MINGW)
  set(CMAKE_CXX_LINKER_LAUNCHER
    ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TOOL_SOURCE_DATE_EPOCH})
endif()
