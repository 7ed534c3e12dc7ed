# U.S. English dates, so the popup's caption has a known short format.
zp_add_test(gui_calendar SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_calendar.cpp LIBS zp_gui
  ENV "LC_ALL=en_US.UTF-8" TIMEOUT 120 LABELS gui)
