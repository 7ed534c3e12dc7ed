# The sources against the repo's .clang-format. See format.sh.
add_test(NAME tools_format COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/format.sh)
set_tests_properties(tools_format PROPERTIES
  LABELS unit
  TIMEOUT 120
  SKIP_RETURN_CODE 77
  ENVIRONMENT "ZP_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
