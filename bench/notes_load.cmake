# The Notes page with many notes, at 10x steps.
if(benchmark_FOUND)
  add_executable(bench_notes_load ${CMAKE_CURRENT_LIST_DIR}/bench_notes_load.cpp)
  target_link_libraries(bench_notes_load PRIVATE zp_gui benchmark::benchmark)
endif()
