# The open sources as an installed copy without its services uses them, under Xvfb with a
# tray host and a loopback stand-in server. Skips (77) when a tool is missing.
add_test(NAME e2e_opensources COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/opensources.sh)
set_tests_properties(e2e_opensources PROPERTIES
  LABELS e2e
  TIMEOUT 120
  SKIP_RETURN_CODE 77
  ENVIRONMENT "ZP_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZP_BINARY_DIR=${PROJECT_BINARY_DIR}")
