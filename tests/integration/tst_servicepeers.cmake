# Runs zp-services and the npm "soap" peer (skipped when node or the package is missing).
zp_add_test(integration_servicepeers
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/integration/tst_servicepeers.cpp
  LIBS zp_core TIMEOUT 120 LABELS integration)
add_dependencies(integration_servicepeers zp-services)
