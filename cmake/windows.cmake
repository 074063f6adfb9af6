# What a Windows build says of itself, worked out once, here, for the
# program (src/shell/windows/windows_program.cmake), its packages
# (packaging/msi.cmake) and Wine (cmake/wine.cmake): one row a width of
# the facts that differ between 32-bit and 64-bit Windows.
#   TOOL_WINDOWS_BITS       32 or 64, and TOOL_WINDOWS_64 whether it is 64
#   TOOL_WINDOWS_SYSTEM     the system that the MSI's derived codes name
#   TOOL_MANIFEST_ARCH      the manifest's processorArchitecture
#   TOOL_MSI_ARCH           wixl's architecture (-a)
#   TOOL_MSI_PLATFORM       the MSI summary's platform, as Windows Installer
#                           names it
#   TOOL_MSI_PROGRAM_FILES  the MSI's folder property for Program Files
#   TOOL_MSI_WIN64          whether the MSI's component is a 64-bit one
#   TOOL_WINE_ARCH          Wine's prefix architecture (WINEARCH)
#   TOOL_PE_ADDRESS_FLAG    the linker's flag for the address space
set(windows_fields TOOL_WINDOWS_BITS TOOL_WINDOWS_SYSTEM TOOL_MANIFEST_ARCH TOOL_MSI_ARCH
  TOOL_MSI_PLATFORM TOOL_MSI_PROGRAM_FILES TOOL_MSI_WIN64 TOOL_WINE_ARCH TOOL_PE_ADDRESS_FLAG)
# clang-format off
set(windows_width_32 32 windows-x86 x86   x86 Intel ProgramFilesFolder   no  win32 --large-address-aware)
set(windows_width_64 64 windows-x64 amd64 x64 x64   ProgramFiles64Folder yes win64 --high-entropy-va)
# clang-format on
math(EXPR bits "${CMAKE_SIZEOF_VOID_P} * 8")
foreach(field IN LISTS windows_fields)
  list(FIND windows_fields ${field} index)
  list(GET windows_width_${bits} ${index} ${field})
endforeach()
if(TOOL_WINDOWS_BITS EQUAL 64)
  set(TOOL_WINDOWS_64 ON)
else()
  set(TOOL_WINDOWS_64 OFF)
endif()
