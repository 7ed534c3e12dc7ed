# --help and --version of both programs, without a display. See commandline.sh.
add_test(NAME tools_commandline COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/commandline.sh)
set_tests_properties(tools_commandline PROPERTIES
  LABELS unit
  TIMEOUT 60
  ENVIRONMENT "ZP_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZP_BINARY_DIR=${PROJECT_BINARY_DIR}")
