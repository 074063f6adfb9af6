# The Linux programs are built with the hardening that Debian gives its own
# packages (dpkg-buildflags with hardening=+all): a stack protector, stack
# clash protection, fortified C library calls, control-flow protection where
# the processor has it, read-only relocations bound at start-up, and a
# position-independent program unless it is fully static. The sanitizer and
# fuzzing builds turn it off: their runtimes bring checks of their own.
option(TOOL_HARDENING "Build the Linux programs with Debian's hardening flags" ON)
if(NOT TOOL_HARDENING)
  return()
endif()
# The Windows programs get the stack protector, whose runtime (libssp)
# mingw-w64 links in statically, so that they still stand alone; their PE
# flags are in windows_identity.cmake.
if(MINGW)
  add_compile_options(-fstack-protector-strong)
  # The driver links libssp for it.
  add_link_options(-fstack-protector-strong)
  return()
elseif(WIN32)
  return()
endif()

add_compile_options(-fstack-protector-strong -fstack-clash-protection)
# Fortification needs the optimiser; a debug build would only warn of it. A
# level that the flags already set, as a distribution's do, stands.
if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE}" MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
  add_compile_options(-fcf-protection)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  add_compile_options(-mbranch-protection=standard)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
if(NOT TOOL_PORTABLE)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
