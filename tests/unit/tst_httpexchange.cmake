# The flood server is written on the POSIX socket calls, which count what the client took in;
# the Windows build leaves it out (the size cap's code is the same on both systems).
if(NOT WIN32)
  zp_add_test(unit_httpexchange SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_httpexchange.cpp
    LIBS zp_core LABELS unit)
endif()
