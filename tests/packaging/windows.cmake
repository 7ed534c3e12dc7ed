# The Windows sources and resource file, checked with the mingw-w64 cross compiler. See
# windows.sh.
add_test(NAME packaging_windows_syntax COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/windows.sh)
set_tests_properties(packaging_windows_syntax PROPERTIES
  LABELS packaging
  TIMEOUT 600
  SKIP_RETURN_CODE 77
  ENVIRONMENT "ZP_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZP_BINARY_DIR=${PROJECT_BINARY_DIR}")
