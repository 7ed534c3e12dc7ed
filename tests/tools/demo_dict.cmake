# The demonstration databases of tools/demo-dict, built as scripts/run.sh builds them.
add_test(NAME tools_demo_dict COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/demo_dict.sh)
set_tests_properties(tools_demo_dict PROPERTIES
  LABELS unit
  TIMEOUT 60
  SKIP_RETURN_CODE 77
  ENVIRONMENT "ZP_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
