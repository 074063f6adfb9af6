# Run by CPack after it made the .deb (CPACK_POST_BUILD_SCRIPTS): member
# modes that do not depend on the umask.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    execute_process(
      COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/deb_member_modes.sh ${package}
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "cannot set the member modes of ${package}")
    endif()
  endif()
endforeach()
