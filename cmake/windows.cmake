# What a Windows build says of itself, worked out once for the program
# (src/shell/windows/windows_program.cmake), its package and its tests:
# - TOOL_WINDOWS_64: whether it is the 64-bit program;
# - TOOL_WINDOWS_SYSTEM: the system in the zip's name, windows-x64 or
#   windows-x86;
# - TOOL_MANIFEST_ARCH: the manifest's processorArchitecture;
# - TOOL_COPYRIGHT: LICENSE's copyright line, and TOOL_COMPANY, the
#   publisher that Windows and package managers show: whom that line
#   names, after its year.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(TOOL_WINDOWS_64 ON)
  set(TOOL_WINDOWS_SYSTEM windows-x64)
  set(TOOL_MANIFEST_ARCH amd64)
else()
  set(TOOL_WINDOWS_64 OFF)
  set(TOOL_WINDOWS_SYSTEM windows-x86)
  set(TOOL_MANIFEST_ARCH x86)
endif()

file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE TOOL_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT TOOL_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no copyright line")
endif()
string(REGEX REPLACE "^Copyright (\\([cC]\\) )?[0-9, -]+ " "" TOOL_COMPANY "${TOOL_COPYRIGHT}")
