# U.S. English, so the cells' dates read in known words.
zp_add_test(gui_accessibility SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accessibility.cpp LIBS zp_gui
  ENV "LC_ALL=en_US.UTF-8" TIMEOUT 120 LABELS gui)
