zp_add_test(integration_lookup
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_lookup.cpp ${CMAKE_CURRENT_LIST_DIR}/DictdServer.h
  LIBS zp_gui TIMEOUT 120 LABELS integration)
