# The Linux programs are built with the hardening that Debian gives its own
# packages (dpkg-buildflags with hardening=+all): a stack protector, stack
# clash protection, fortified C library calls, control-flow protection where
# the processor has it, read-only relocations bound at start-up, and a
# position-independent program unless it is fully static. The sanitizer and
# fuzzing builds turn it off: their runtimes bring checks of their own.
option(TOOL_HARDENING "Build the Linux programs with Debian's hardening flags" ON)
if(NOT TOOL_HARDENING OR WIN32)
  return()
endif()

add_compile_options(-fstack-protector-strong -fstack-clash-protection)
# Fortification needs the optimiser; a debug build would only warn of it.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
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
