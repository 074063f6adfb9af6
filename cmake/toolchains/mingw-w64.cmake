# Cross-builds Windows programs with Debian's mingw-w64 toolchain for the
# triplet that the including toolchain file sets.
set(CMAKE_SYSTEM_NAME Windows)

# The POSIX threading variant, whose C++ library has the std::mutex that
# GoogleTest needs; the program itself uses no threads, and links statically.
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
