# Reading the cities of a large state from a USZip answer, record by record.
if(benchmark_FOUND)
  add_executable(bench_tagvalue ${CMAKE_CURRENT_LIST_DIR}/bench_tagvalue.cpp)
  target_link_libraries(bench_tagvalue PRIVATE zp_core benchmark::benchmark)
endif()
