# Key to last paint of a page switch, a month step and a notes list step, beside a plain Qt
# window; bench/latency.sh runs it under Xvfb and offscreen.
add_executable(zp_bench_latency ${CMAKE_CURRENT_LIST_DIR}/latency.cpp)
target_link_libraries(zp_bench_latency PRIVATE zp_gui)
