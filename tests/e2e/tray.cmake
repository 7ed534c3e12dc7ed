# The real program under its own Xvfb with a tray host, driven with xdotool. Skips (77) when
# Xvfb, trayer or xdotool are missing.
add_test(NAME e2e_tray COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tray.sh)
set_tests_properties(e2e_tray PROPERTIES
  LABELS e2e
  TIMEOUT 300
  SKIP_RETURN_CODE 77
  ENVIRONMENT "ZP_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZP_BINARY_DIR=${PROJECT_BINARY_DIR}")
