# Two Syncthing instances on loopback join two data folders; needs Debian's syncthing.
zp_add_test(integration_syncthing
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_syncthing.cpp
  LIBS zp_gui TIMEOUT 240 LABELS integration)
