# The real program under its own Xvfb without a tray host. See notray.sh.
add_test(NAME desktop_notray COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/notray.sh)
set_tests_properties(desktop_notray PROPERTIES
  LABELS "desktop;e2e"
  TIMEOUT 120
  SKIP_RETURN_CODE 77
  ENVIRONMENT "ZP_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZP_BINARY_DIR=${PROJECT_BINARY_DIR}")
