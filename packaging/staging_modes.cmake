# Run by CPack on the tree it is about to archive (CPACK_PRE_BUILD_SCRIPTS):
# every folder 0755 and every file 0644, or 0755 where it is a program,
# whatever the umask of the checkout and of the build. The install rules ask
# for these modes already, but the folders they make pass through the
# umask.
if(NOT IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}")
  message(FATAL_ERROR "no staging tree at '${CPACK_TEMPORARY_DIRECTORY}'")
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(entry IN LISTS entries ITEMS "${CPACK_TEMPORARY_DIRECTORY}")
  if(IS_SYMLINK "${entry}")
    continue()
  elseif(IS_DIRECTORY "${entry}")
    file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    # A program is a file that its owner may run.
    execute_process(COMMAND test -x "${entry}" RESULT_VARIABLE not_a_program)
    if(not_a_program)
      file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    else()
      file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
        GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
  endif()
endforeach()

# Every entry's time is SOURCE_DATE_EPOCH. The archives take that time
# themselves; rpmbuild takes each file's own, clamped to it, which would
# keep the time that a checkout gave a source file older than the commit.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  foreach(entry IN LISTS entries ITEMS "${CPACK_TEMPORARY_DIRECTORY}")
    execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${entry}"
      RESULT_VARIABLE touched)
    if(NOT touched EQUAL 0)
      message(FATAL_ERROR "cannot set the time of '${entry}'")
    endif()
  endforeach()
endif()
