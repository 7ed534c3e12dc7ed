# The list's order once more in the C locale, whose sort keys are the plain texts.
zp_add_test(unit_contactsimport SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_contactsimport.cpp
  LIBS zp_core LABELS unit)
add_test(NAME unit_contactsimport_c COMMAND unit_contactsimport sortsAsTheKeysDo)
set_tests_properties(unit_contactsimport_c PROPERTIES TIMEOUT 300 LABELS unit ENVIRONMENT
  "ZP_SOURCE_DIR=${ZP_TEST_SOURCE_DIR};ZP_BINARY_DIR=${ZP_TEST_BINARY_DIR};${ZP_TEST_PLATFORM_ENV};ZP_TEST_C_LOCALE=1")
