# Loading a large contacts file on the real Contacts page, at 10x steps.
if(benchmark_FOUND)
  add_executable(bench_contacts_load ${CMAKE_CURRENT_LIST_DIR}/bench_contacts_load.cpp)
  target_link_libraries(bench_contacts_load PRIVATE zp_gui benchmark::benchmark)
endif()
