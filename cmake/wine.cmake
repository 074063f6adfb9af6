# Runs the cross-built Windows programs under Wine, in prefixes of the build
# tree's own and with Wine's debug channels off, so that nothing touches the
# user's own prefix and nothing but the program's output is seen. A 64-bit
# build gets a 64-bit prefix, where 32-bit programs run as on 64-bit Windows.

# Wine lists the system's fonts through fontconfig, which writes a cache
# where it finds none: as root into the system's /var/cache/fontconfig,
# else into the home. The tests' fontconfig reads the system's font
# folders and keeps its cache in the build tree.
set(WINE_FONTS_CONF ${PROJECT_BINARY_DIR}/wine-fonts.conf)
file(WRITE ${WINE_FONTS_CONF} [[
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <cachedir>]] ${PROJECT_BINARY_DIR}/fontconfig-cache [[</cachedir>
</fontconfig>
]])

# The environment that runs Wine in the prefix at path.
function(wine_environment path out)
  set(${out}
    FONTCONFIG_FILE=${WINE_FONTS_CONF}
    WINEDEBUG=-all
    WINEPREFIX=${path}
    WINEARCH=${TOOL_WINE_ARCH}
    # No offer to install Mono or Gecko while the prefix is made, and no
    # menu entries or file associations written for the desktop.
    WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=
    PARENT_SCOPE)
endfunction()

# Most tests see Wine's folders as the prefix makes them; the tests that
# redirect the user's folders have a prefix of their own.
set(WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
set(WINE_REDIRECTED_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix-redirected)
# cmake/wine/run.sh tries a start again that Wine failed before the
# program ran.
set(wine_run sh ${PROJECT_SOURCE_DIR}/cmake/wine/run.sh wine)
wine_environment(${WINE_PREFIX} environment)
# The same for a shell, which bench/run-windows reads: Wine's environment
# is written here alone.
list(TRANSFORM environment REPLACE "^([A-Z_]+)=(.*)$" "export \\1='\\2'" OUTPUT_VARIABLE exports)
list(JOIN exports "\n" exports)
file(WRITE ${PROJECT_BINARY_DIR}/wine-environment.sh "${exports}\n")
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR env ${environment} ${wine_run})
endif()
wine_environment(${WINE_REDIRECTED_PREFIX} environment)
set(WINE_REDIRECTED env ${environment} ${wine_run})

# A test run shares one Wine server a prefix, started before the first test
# that needs it (the fixture named name) and stopped after the last. A server
# started by a test's own run would inherit that test's output pipe and keep
# the test waiting until it left.
function(add_wine_server_fixture name prefix)
  wine_environment(${prefix} environment)
  set(server env ${environment} sh ${PROJECT_SOURCE_DIR}/cmake/wine/server.sh)
  add_test(NAME ${name}.start COMMAND ${server} start)
  add_test(NAME ${name}.stop COMMAND ${server} stop)
  set_tests_properties(${name}.start PROPERTIES FIXTURES_SETUP ${name})
  set_tests_properties(${name}.stop PROPERTIES FIXTURES_CLEANUP ${name})
  # Once the server is gone, the test home (cmake/test_home.cmake) holds
  # nothing that Wine wrote: no menu entries or file associations.
  add_test(NAME ${name}.home_untouched COMMAND sh -c
    "left=$(ls -A \"$HOME\") && [ -z \"$left\" ] || { echo \"FAIL: Wine wrote into $HOME: $left\"; exit 1; }")
  set_tests_properties(${name}.home_untouched PROPERTIES FIXTURES_CLEANUP ${name}
    DEPENDS ${name}.stop)
endfunction()
