# Runs the cross-built Windows programs under Wine, in a prefix of the build
# tree's own and with Wine's debug channels off, so that nothing touches the
# user's own prefix and nothing but the program's output is seen.
set(WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
set(wine_environment
  WINEDEBUG=-all
  WINEPREFIX=${WINE_PREFIX}
  WINEARCH=win32
  # No offer to install Mono or Gecko while the prefix is made.
  WINEDLLOVERRIDES=mscoree,mshtml=)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR env ${wine_environment} wine)
endif()

# A test run shares one Wine server, started before the first test that needs
# it and stopped after the last. A server started by a test's own run would
# inherit that test's output pipe and keep the test waiting until it left.
function(add_wine_server_fixture)
  set(server env ${wine_environment} sh ${PROJECT_SOURCE_DIR}/tools/wine-server)
  add_test(NAME wine.start COMMAND ${server} start)
  add_test(NAME wine.stop COMMAND ${server} stop)
  set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine)
endfunction()
