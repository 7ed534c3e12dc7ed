# The settings key with many hand-typed values holding commas, at 10x steps.
if(benchmark_FOUND)
  add_executable(bench_settings_load ${CMAKE_CURRENT_LIST_DIR}/bench_settings_load.cpp)
  target_link_libraries(bench_settings_load PRIVATE zp_gui benchmark::benchmark)
endif()
