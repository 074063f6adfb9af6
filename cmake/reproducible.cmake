# The time that the release files carry, so that the same sources build the
# same bytes on any day: SOURCE_DATE_EPOCH when the environment sets it,
# else the time of the last commit. Without either (sources outside git),
# the tools take the build's own time, and this says so. A checkout that
# git refuses as another user's (its "dubious ownership") is read all the
# same: only its commit time is asked for.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TOOL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(
    COMMAND git -c safe.directory=${PROJECT_SOURCE_DIR} -C ${PROJECT_SOURCE_DIR}
      log -1 --format=%ct
    OUTPUT_VARIABLE TOOL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_status ERROR_VARIABLE git_error ERROR_STRIP_TRAILING_WHITESPACE)
  if(NOT git_status EQUAL 0)
    set(TOOL_SOURCE_DATE_EPOCH "")
    message(WARNING "git cannot read the last commit's time (${git_status}: ${git_error}): "
      "the packages made here carry the time they are made at, and no release "
      "can be made from these sources. Set SOURCE_DATE_EPOCH for a fixed time.")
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
