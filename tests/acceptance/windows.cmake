# The Windows program under Wine. Each line leaves as CR LF; the paths are
# Wine's, so only the part of them that Windows fixes is checked.
set(run ${CMAKE_CROSSCOMPILING_EMULATOR} ${tool})
set(win_expect ${expect} --crlf)

function(wine_acceptance name)
  add_test(NAME acceptance.${name} COMMAND ${win_expect} ${ARGN})
  set_tests_properties(acceptance.${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 60)
endfunction()

set(roaming "[A-Z]:\\\\users\\\\[^\\\\]+\\\\AppData\\\\Roaming")

wine_acceptance(usage 0 -f ${usage} -- ${run})
wine_acceptance(invalid_empty 1 -l "Invalid ID given" -- sh -c "exec \"$@\" ''" sh ${run})
foreach(argument abc 0x -1)
  string(MAKE_C_IDENTIFIER "invalid_${argument}" name)
  wine_acceptance(${name} 1 -l "Invalid ID given" -- ${run} "${argument}")
endforeach()
foreach(argument 26 0x1A 032)
  wine_acceptance(appdata_${argument} 0 -l CSIDL_APPDATA -m "${roaming}" -- ${run} ${argument})
endforeach()
wine_acceptance(virtual_folder 0 -l CSIDL_BITBUCKET -e -- ${run} 10)
# Folders that the shell names in its namespace, not in the file system:
# no path, as Windows gives none.
wine_acceptance(namespace_folder_1 0 -e -e -- ${run} 1)
wine_acceptance(namespace_printers 0 -l CSIDL_PRINTERS -e -- ${run} 4)
wine_acceptance(namespace_network 0 -l CSIDL_NETWORK -e -- ${run} 18)
wine_acceptance(largest_id 0 -- ${run} 2147483647)
wine_acceptance(clamped_id 0 -- ${run} 99999999999)
wine_acceptance(minus_zero 0 -l CSIDL_DESKTOP -m "[A-Z]:\\\\.+" -- ${run} -0)
# A CSIDL flag reaches the shell, but not the name.
wine_acceptance(flag_not_masked_for_name 0 -e -m "${roaming}" -- ${run} 0x801A)
wine_acceptance(unnamed_folder 0 -e -m "[A-Z]:\\\\users\\\\[^\\\\]+\\\\Music" -- ${run} 13)
wine_acceptance(only_first_argument 0 -l CSIDL_APPDATA -m "${roaming}" -- ${run} 26 5)

# A write that fails fails the run, on a file or pipe as on Linux; Wine's
# shell locates 99, so the run with nothing to write asks for the largest ID.
foreach(output full closed gone)
  wine_acceptance(stdout_${output}_usage --stdout ${output} 1 -- ${run})
  wine_acceptance(stdout_${output}_folder --stdout ${output} 1 -- ${run} 26)
  wine_acceptance(stdout_${output}_invalid --stdout ${output} 1 -- ${run} abc)
  wine_acceptance(stdout_${output}_nothing_written --stdout ${output} 0 -- ${run} 2147483647)
endforeach()
# Windows has no file-size limit, but Wine runs under Linux's: a write
# beyond it kills the program by SIGXFSZ, whose status (128 + 25) the
# tests must see, or no death of a run would show.
set(death_is_seen sh ${CMAKE_CURRENT_SOURCE_DIR}/death_is_seen.sh)
add_test(NAME acceptance.death_by_a_signal_is_seen COMMAND ${death_is_seen} ${run})
set_tests_properties(acceptance.death_by_a_signal_is_seen PROPERTIES
  FIXTURES_REQUIRED wine TIMEOUT 60)

# Arguments that need the command line's quoting rules arrive whole: were the
# quoted one lost or split, 26 would be read instead.
wine_acceptance(quoted_empty_argument 1 -l "Invalid ID given" -- sh -c "exec \"$@\" '' 26" sh ${run})
wine_acceptance(quoted_blank_argument 1 -l "Invalid ID given" -- ${run} " " 26)
wine_acceptance(quoted_argument_with_space 1 -l "Invalid ID given" -- ${run} "x 26" 26)

# No wildcard expansion: with a file named 26 beside it, 2* stays 2* and is
# read as 2, not expanded to 26.
set(wildcard_dir ${CMAKE_CURRENT_BINARY_DIR}/wildcard)
file(WRITE ${wildcard_dir}/26 "")
wine_acceptance(no_wildcard_expansion 0 -l CSIDL_PROGRAMS -m "[A-Z]:\\\\.*" -- ${run} "2*")
set_tests_properties(acceptance.no_wildcard_expansion PROPERTIES WORKING_DIRECTORY ${wildcard_dir})

# Program Files as the program's own kind of Windows sees it: the 32-bit
# program on 32-bit Windows and the 64-bit one on 64-bit Windows both get
# the native folder.
wine_acceptance(program_files 0 -e -l "C:\\Program Files" -- ${run} 38)
wine_acceptance(common_files 0 -e -l "C:\\Program Files\\Common Files" -- ${run} 43)
if(TOOL_WINDOWS_64)
  # On 64-bit Windows a 32-bit program sees the folders for 32-bit programs.
  include(ExternalProject)
  ExternalProject_Add(x86_program
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/x86-program
    CMAKE_ARGS
      -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchains/i686-w64-mingw32.cmake
      -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF
      -DTOOL_CONTACT=${TOOL_CONTACT}
    BUILD_COMMAND ${CMAKE_COMMAND} --build . --target SHGetSpecialFolderLocation
    INSTALL_COMMAND ""
    # Its own build decides what a changed source makes anew.
    BUILD_ALWAYS ON
    EXCLUDE_FROM_ALL OFF)
  set(x86_tool ${CMAKE_CURRENT_BINARY_DIR}/x86-program/SHGetSpecialFolderLocation.exe)
  wine_acceptance(x86_program_files 0 -e -l "C:\\Program Files (x86)" --
    ${CMAKE_CROSSCOMPILING_EMULATOR} ${x86_tool} 38)
  wine_acceptance(x86_common_files 0 -e -l "C:\\Program Files (x86)\\Common Files" --
    ${CMAKE_CROSSCOMPILING_EMULATOR} ${x86_tool} 43)
  add_test(NAME acceptance.x86_death_by_a_signal_is_seen
    COMMAND ${death_is_seen} ${CMAKE_CROSSCOMPILING_EMULATOR} ${x86_tool})
  set_tests_properties(acceptance.x86_death_by_a_signal_is_seen PROPERTIES
    FIXTURES_REQUIRED wine TIMEOUT 60)
  set(executable_kind "PE32+ executable (console) x86-64")
else()
  set(executable_kind "PE32 executable (console) Intel 80386")
endif()

# AppData redirected to folders whose names leave ASCII, in the locales that
# choose Wine's ANSI code page: the exact bytes in that code page, or an
# empty path line where it has no exact form. These share a prefix of their
# own and take turns, since each sets the same registry value.
set(redirect sh ${CMAKE_CURRENT_SOURCE_DIR}/redirected_folder.sh)
function(redirected name locale codepage folder)
  add_test(NAME acceptance.redirected.${name}
    COMMAND ${redirect} ${ARGN} ${WINE_REDIRECTED_PREFIX} ${tool}
      ${locale} ${codepage} ${folder} -- ${WINE_REDIRECTED})
  set_tests_properties(acceptance.redirected.${name} PROPERTIES
    FIXTURES_REQUIRED wine_redirected RESOURCE_LOCK user_shell_folders TIMEOUT 60)
endfunction()
set(western en_US.UTF-8)
set(cyrillic ru_RU.UTF-8)
set(japanese ja_JP.UTF-8)
string(REPEAT "山" 80 cjk80)
string(REPEAT "山" 70 cjk70)
string(REPEAT "山" 60 cjk60)
string(REPEAT "山" 64 cjk64)
redirected(ascii ${western} CP1252 Plain)
redirected(latin_in_western ${western} CP1252 José)
redirected(euro_in_western ${western} CP1252 €uro)
redirected(best_fit_in_western ${western} - Łukasz)
redirected(cyrillic_in_western ${western} - Дмитрий)
redirected(latin_in_cyrillic ${cyrillic} - José)
redirected(cyrillic_in_cyrillic ${cyrillic} CP1251 Дмитрий)
redirected(japanese ${japanese} CP932 山田)
# 9 + 120 + 1 + 128 + 1 bytes: the buffer's 260 with the zero, and one more.
redirected(fills_the_buffer ${japanese} CP932 ${cjk60}/${cjk64}a)
redirected(one_byte_over_the_buffer ${japanese} - ${cjk60}/${cjk64}ab)
redirected(310_bytes ${japanese} - ${cjk80}/${cjk70})
# A console shows the same path in UTF-16, whatever its code pages.
redirected(console_cyrillic ${cyrillic} CP1251 Дмитрий --console)
redirected(console_japanese ${japanese} CP932 山田 --console)
redirected(console_euro ${western} CP1252 €uro --console)
redirected(console_no_exact_form ${western} - Łukasz --console)

# The documents folder redirected to a device path in a forward-slash
# spelling: no file-system path, so an empty path line; and to a drive
# path in forward slashes, a real one, given as the shell gives it back.
function(redirected_documents name value path)
  add_test(NAME acceptance.redirected_documents.${name}
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/redirected_documents.sh ${tool}
      ${value} ${path} -- ${WINE_REDIRECTED})
  set_tests_properties(acceptance.redirected_documents.${name} PROPERTIES
    FIXTURES_REQUIRED wine_redirected RESOURCE_LOCK user_shell_folders TIMEOUT 60)
endfunction()
redirected_documents(device_dot "\\\\./C:\\windows" -)
redirected_documents(device_question_mark "\\\\?/C:\\windows" -)
redirected_documents(device_forward_slashes "//./C:/windows" -)
redirected_documents(drive_forward_slash "C:/windows" "C:/windows\\")

# A folder that is not there is not located, and CSIDL_FLAG_CREATE makes
# it, as on Linux. In the redirected prefix, whose user folders the tests
# change in turn.
add_test(NAME acceptance.missing_folder
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/missing_folder.sh
    ${WINE_REDIRECTED_PREFIX} ${tool} -- ${WINE_REDIRECTED})
set_tests_properties(acceptance.missing_folder PROPERTIES
  FIXTURES_REQUIRED wine_redirected RESOURCE_LOCK user_shell_folders TIMEOUT 60)

if(EXISTS ${PROJECT_SOURCE_DIR}/.git)
  set(sources git)
else()
  set(sources plain)
endif()
add_test(NAME acceptance.standalone_exe
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/check_standalone_exe.sh
    ${executable_kind} ${CMAKE_OBJDUMP} ${CMAKE_STRIP} ${tool}
    ${TOOL_WINDOWS_VERSION} ${CMAKE_CURRENT_SOURCE_DIR}/windows_vista_imports.txt
    ${sources} ${TOOL_SOURCE_DATE_EPOCH})

# A lookup loads no DLL beyond what the least program making the same shell
# calls loads: the stack protector's guard comes with no cryptographic
# provider.
add_executable(minimal_lookup ${PROJECT_SOURCE_DIR}/bench/minimal_windows.c)
set_source_files_properties(${PROJECT_SOURCE_DIR}/bench/minimal_windows.c
  PROPERTIES LANGUAGE CXX)
target_link_libraries(minimal_lookup PRIVATE shell32 tool_runtime)
wine_environment(${WINE_PREFIX} loaddll_environment)
list(TRANSFORM loaddll_environment REPLACE "^WINEDEBUG=.*" "WINEDEBUG=+loaddll")
add_test(NAME acceptance.loaded_dlls
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/check_loaded_dlls.sh ${tool}
    $<TARGET_FILE:minimal_lookup> -- env ${loaddll_environment} wine)
set_tests_properties(acceptance.loaded_dlls PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 60)

# The guard itself: random, and an overrun still ends the process.
if(TOOL_HARDENING)
  add_executable(stack_guard_probe stack_guard_probe.cpp
    ${PROJECT_SOURCE_DIR}/src/shell/windows/windows_stack_guard.cpp)
  target_link_libraries(stack_guard_probe PRIVATE tool_build tool_hardening tool_runtime)
  if(TOOL_WINDOWS_64)
    set(guard_bits 64)
  else()
    set(guard_bits 32)
  endif()
  add_test(NAME acceptance.stack_guard
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/check_stack_guard.sh
      $<TARGET_FILE:stack_guard_probe> ${guard_bits} -- ${CMAKE_CROSSCOMPILING_EMULATOR})
  set_tests_properties(acceptance.stack_guard PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 60)
endif()

# The version resource and the manifest, read back by Windows's own calls.
add_executable(read_identity read_identity.cpp)
target_link_libraries(read_identity PRIVATE version tool_build tool_runtime)
add_test(NAME acceptance.identity
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/check_identity.sh ${tool} ${PROJECT_VERSION}
    ${TOOL_MANIFEST_ARCH} ${PROJECT_DESCRIPTION} ${TOOL_COPYRIGHT}
    "The SHGetSpecialFolderLocation authors"
    -- ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:read_identity>)
set_tests_properties(acceptance.identity PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 60)
