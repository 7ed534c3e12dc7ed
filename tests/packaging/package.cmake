# The installed files and their validators. See package.sh.
add_test(NAME packaging_install COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/package.sh)
set_tests_properties(packaging_install PROPERTIES
  LABELS packaging
  TIMEOUT 600
  SKIP_RETURN_CODE 77
  ENVIRONMENT "ZP_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZP_BINARY_DIR=${PROJECT_BINARY_DIR}")
