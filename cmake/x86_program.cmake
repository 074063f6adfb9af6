# The 32-bit program, for the tests of a 64-bit Windows tree that run it as
# 64-bit Windows runs a 32-bit program, and for its Windows Installer
# package: built once, in a tree of its own (x86-program), from the same
# sources, as the windows-x86 preset makes it, its package named as that
# preset's. TOOL_X86_PROGRAM_DIR is that tree, TOOL_X86_PROGRAM the
# program.
include(ExternalProject)
ExternalProject_Add(x86_program
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${PROJECT_BINARY_DIR}/x86-program
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchains/i686-w64-mingw32.cmake
    -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF -DTOOL_RELEASE_PRESET=windows-x86
  BUILD_COMMAND ${CMAKE_COMMAND} --build . --target SHGetSpecialFolderLocation
  INSTALL_COMMAND ""
  # Its own build decides what a changed source makes anew.
  BUILD_ALWAYS ON
  EXCLUDE_FROM_ALL OFF)
set(TOOL_X86_PROGRAM_DIR ${PROJECT_BINARY_DIR}/x86-program)
set(TOOL_X86_PROGRAM ${TOOL_X86_PROGRAM_DIR}/SHGetSpecialFolderLocation.exe)
