# The time that the release files carry, so that the same sources build the
# same bytes on any day: SOURCE_DATE_EPOCH when the environment sets it,
# else the time of the last commit. Without either (sources outside git),
# the tools take the build's own time.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TOOL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE TOOL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_status ERROR_QUIET)
  if(NOT git_status EQUAL 0)
    set(TOOL_SOURCE_DATE_EPOCH "")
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
