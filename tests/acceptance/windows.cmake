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
wine_acceptance(largest_id 0 -- ${run} 2147483647)
wine_acceptance(clamped_id 0 -- ${run} 99999999999)
wine_acceptance(minus_zero 0 -l CSIDL_DESKTOP -m "[A-Z]:\\\\.+" -- ${run} -0)
# A CSIDL flag reaches the shell, which ignores it, but not the name.
wine_acceptance(flag_not_masked_for_name 0 -e -m "${roaming}" -- ${run} 0x801A)
wine_acceptance(unnamed_folder 0 -e -m "[A-Z]:\\\\users\\\\[^\\\\]+\\\\Music" -- ${run} 13)
wine_acceptance(only_first_argument 0 -l CSIDL_APPDATA -m "${roaming}" -- ${run} 26 5)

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

add_test(NAME acceptance.standalone_exe
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/check_standalone_exe.sh
    ${CMAKE_OBJDUMP} ${CMAKE_STRIP} ${tool})
