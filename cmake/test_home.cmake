# Every test runs with its home, its XDG base folders and its temporary
# folder (TMPDIR, which mktemp, Wine's server and lintian take) inside the
# build tree, never the home of whoever runs the tests nor /tmp: what a
# test, a shell under test or Wine writes there stays in the build tree. CTest reads the file below
# as it starts, before any test, and every test inherits the environment it
# sets, the ones that GoogleTest's discovery adds at test time among them.
# Tests that need a home of their own set it themselves (env -i, fixture
# homes) on top of this.
set(TOOL_TEST_HOME ${PROJECT_BINARY_DIR}/test-home)
set(TOOL_TEST_TMPDIR ${PROJECT_BINARY_DIR}/test-tmp)
file(MAKE_DIRECTORY ${TOOL_TEST_HOME})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/test_home_environment.cmake CONTENT [[
file(MAKE_DIRECTORY "@TOOL_TEST_TMPDIR@")
set(ENV{TMPDIR} "@TOOL_TEST_TMPDIR@")
set(ENV{HOME} "@TOOL_TEST_HOME@")
set(ENV{XDG_CONFIG_HOME} "@TOOL_TEST_HOME@/.config")
set(ENV{XDG_DATA_HOME} "@TOOL_TEST_HOME@/.local/share")
set(ENV{XDG_CACHE_HOME} "@TOOL_TEST_HOME@/.cache")
set(ENV{XDG_STATE_HOME} "@TOOL_TEST_HOME@/.local/state")
]] @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
  ${PROJECT_BINARY_DIR}/test_home_environment.cmake)
