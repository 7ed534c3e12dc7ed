# Saving a reminder and loading the index of a full reminders file, against one flushed
# write of the same bytes and a QSettings parse of the same file.
if(benchmark_FOUND)
  add_executable(bench_recordfile ${CMAKE_CURRENT_LIST_DIR}/recordfile_bench.cpp)
  target_link_libraries(bench_recordfile PRIVATE zp_core benchmark::benchmark)
endif()
