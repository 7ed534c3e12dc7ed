# A 2560 x 1600 screen scaled by 1.5.
zp_add_test(gui_scaled SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_scaled.cpp LIBS zp_gui
  ENV "QT_SCALE_FACTOR=1.5;QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/scaled-screen.json"
  TIMEOUT 60 LABELS gui)
