zp_add_test(integration_placeslookup
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_placeslookup.cpp ${CMAKE_CURRENT_LIST_DIR}/DictdServer.h
  LIBS zp_gui TIMEOUT 120 LABELS integration)
