# The real program on the offscreen display, started several times. See instance.sh.
add_test(NAME desktop_instance COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/instance.sh)
set_tests_properties(desktop_instance PROPERTIES
  LABELS "desktop;e2e"
  TIMEOUT 120
  ENVIRONMENT "ZP_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZP_BINARY_DIR=${PROJECT_BINARY_DIR}")
