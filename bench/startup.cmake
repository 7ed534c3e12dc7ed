# The minimal Qt Widgets program that bench/startup.sh measures beside zorvikpad.
add_executable(zp_bench_minimal_startup ${CMAKE_CURRENT_LIST_DIR}/minimal_startup.cpp)
target_link_libraries(zp_bench_minimal_startup PRIVATE Qt6::Widgets)
