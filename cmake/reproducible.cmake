# The time that the release files carry, so that the same sources build the
# same bytes on any day: SOURCE_DATE_EPOCH when the environment sets it,
# else the time of the last commit, as git gives it in a checkout or as
# the record in packaging/source_commit keeps it in an archive of a commit
# (packaging/source_commit.sh reads the same two, in the same order).
# Without either (files copied by hand), the tools take the build's own
# time, and this says so. A checkout that git refuses as another user's
# (its "dubious ownership") is read all the same: only its commit time is
# asked for.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TOOL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(
    COMMAND git -c safe.directory=${PROJECT_SOURCE_DIR} -C ${PROJECT_SOURCE_DIR}
      rev-parse --show-toplevel
    OUTPUT_VARIABLE git_top OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_status ERROR_QUIET)
  set(TOOL_SOURCE_DATE_EPOCH "")
  get_filename_component(real_top "${git_top}" REALPATH)
  get_filename_component(real_source ${PROJECT_SOURCE_DIR} REALPATH)
  if(git_status EQUAL 0 AND real_top STREQUAL real_source)
    execute_process(
      COMMAND git -c safe.directory=${PROJECT_SOURCE_DIR} -C ${PROJECT_SOURCE_DIR}
        log -1 --format=%ct
      OUTPUT_VARIABLE TOOL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  else()
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/source_commit record REGEX "^time: [0-9]+$")
    string(REGEX REPLACE "^time: " "" TOOL_SOURCE_DATE_EPOCH "${record}")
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
