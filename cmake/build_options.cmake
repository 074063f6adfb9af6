# The project's own build options, on INTERFACE targets that the project's
# targets link, so that nothing of them reaches GoogleTest or any other
# code built alongside:
# - tool_build: the one include root (src/) and the warnings;
# - tool_hardening: on Linux the hardening that Debian gives its own
#   packages (dpkg-buildflags with hardening=+all): a stack protector,
#   stack clash protection, fortified C library calls, control-flow
#   protection where the processor has it, read-only relocations bound at
#   start-up, and a position-independent program unless it is fully
#   static; on Windows the stack protector. The sanitizer and fuzzing
#   builds turn it off: their runtimes bring checks of their own;
# - tool_runtime: the C++ runtime inside every program, the tests among
#   them, since a Windows machine has none of the toolchain's DLLs.
# The sanitizers go into every object, GoogleTest's among them, so that the
# runtimes see every access; the fuzzing build instruments for libFuzzer
# as well, whose targets link its driver themselves.
if(TOOL_SANITIZE)
  set(sanitizers address,undefined)
  if(TOOL_FUZZ)
    set(sanitizers fuzzer-no-link,${sanitizers})
  endif()
  string(APPEND CMAKE_CXX_FLAGS
    " -fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " -fsanitize=address,undefined")
endif()

add_library(tool_build INTERFACE)
target_include_directories(tool_build INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(MSVC)
  target_compile_options(tool_build INTERFACE $<$<COMPILE_LANGUAGE:CXX>:/W4>)
else()
  target_compile_options(tool_build INTERFACE $<$<COMPILE_LANGUAGE:CXX>:
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion>)
endif()

add_library(tool_runtime INTERFACE)
if(MINGW)
  target_link_options(tool_runtime INTERFACE -static)
endif()

add_library(tool_hardening INTERFACE)
option(TOOL_HARDENING "Build the programs with the platform's hardening flags" ON)
if(NOT TOOL_HARDENING)
  return()
endif()
# The Windows programs get the stack protector; the program itself seeds its
# guard (src/shell/windows/windows_stack_guard.cpp), the tests take libssp's,
# which mingw-w64 links in statically. Their PE flags are in
# windows_program.cmake.
if(MINGW)
  target_compile_options(tool_hardening INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-fstack-protector-strong>)
  target_link_options(tool_hardening INTERFACE -fstack-protector-strong)
  return()
elseif(WIN32)
  return()
endif()

target_compile_options(tool_hardening INTERFACE -fstack-protector-strong -fstack-clash-protection)
# Fortification needs the optimiser; a debug build would only warn of it. A
# level that the flags already set, as a distribution's do, stands.
if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE}" MATCHES "_FORTIFY_SOURCE")
  target_compile_definitions(tool_hardening INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
  target_compile_options(tool_hardening INTERFACE -fcf-protection)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  target_compile_options(tool_hardening INTERFACE -mbranch-protection=standard)
endif()
target_link_options(tool_hardening INTERFACE LINKER:-z,relro LINKER:-z,now)
if(NOT TOOL_STATIC)
  # Position-independent code for the targets that link this alone.
  include(CheckPIESupported)
  check_pie_supported()
  set_property(TARGET tool_hardening PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)
endif()
