# The Windows program's own parts, included where the program is defined:
# what it says of itself, a version resource and a manifest made from
# project() and LICENSE (cmake/windows.cmake), so that they cannot drift;
# the PE header's flags and the oldest Windows it runs on
# (TOOL_WINDOWS_VERSION, set at the top); and its stack guard.
set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(TOOL_MANIFEST ${generated}/SHGetSpecialFolderLocation.exe.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/SHGetSpecialFolderLocation.exe.manifest.in
  ${TOOL_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/SHGetSpecialFolderLocation.rc.in
  ${generated}/SHGetSpecialFolderLocation.rc @ONLY)
target_sources(SHGetSpecialFolderLocation PRIVATE ${generated}/SHGetSpecialFolderLocation.rc)
set_source_files_properties(${generated}/SHGetSpecialFolderLocation.rc
  PROPERTIES OBJECT_DEPENDS ${TOOL_MANIFEST})

string(REPLACE "." ";" version_parts ${TOOL_WINDOWS_VERSION})
list(GET version_parts 0 major)
list(GET version_parts 1 minor)
target_link_options(SHGetSpecialFolderLocation PRIVATE
  LINKER:--major-os-version,${major},--minor-os-version,${minor}
  LINKER:--major-subsystem-version,${major},--minor-subsystem-version,${minor}
  # Address space layout randomization, no code run from data, and no
  # terminal-server compatibility shims.
  LINKER:--dynamicbase,--nxcompat,--tsaware)
# The width's address space (cmake/windows.cmake): all of a 64-bit one,
# randomized at high entropy; for 32 bits the whole 4 GiB on 64-bit
# Windows, 3 GiB where 32-bit Windows allows it.
target_link_options(SHGetSpecialFolderLocation PRIVATE LINKER:${TOOL_PE_ADDRESS_FLAG})

# The program's own stack guard, so that libssp's, with the cryptographic
# provider it loads, stays out of it.
if(TOOL_HARDENING)
  target_sources(SHGetSpecialFolderLocation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/windows_stack_guard.cpp)
endif()
