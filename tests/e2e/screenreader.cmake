# What a screen reader learns over AT-SPI (names, buttons, the month grid's focused day).
# Skips (77) when Xvfb, D-Bus, at-spi2-core or python3-pyatspi are missing.
add_test(NAME e2e_screenreader COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/screenreader.sh)
set_tests_properties(e2e_screenreader PROPERTIES
  LABELS e2e
  TIMEOUT 120
  SKIP_RETURN_CODE 77
  ENVIRONMENT "ZP_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZP_BINARY_DIR=${PROJECT_BINARY_DIR}")
