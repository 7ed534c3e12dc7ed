# Reading the records of long service answers (cities, House members), 64 KiB to 8 MiB.
if(benchmark_FOUND)
  add_executable(bench_tagvalue ${CMAKE_CURRENT_LIST_DIR}/bench_tagvalue.cpp)
  target_link_libraries(bench_tagvalue PRIVATE zp_core benchmark::benchmark)
endif()
