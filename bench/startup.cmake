# bench/startup.sh: the two reference programs measured beside zorvikpad, and the launcher
# that times each to its idle mark.
add_executable(zp_bench_minimal_startup ${CMAKE_CURRENT_LIST_DIR}/minimal_startup.cpp)
target_include_directories(zp_bench_minimal_startup PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zp_bench_minimal_startup PRIVATE Qt6::Widgets)
add_executable(zp_bench_minimal_text_startup ${CMAKE_CURRENT_LIST_DIR}/minimal_startup.cpp)
target_compile_definitions(zp_bench_minimal_text_startup PRIVATE ZP_WITH_TEXT)
target_include_directories(zp_bench_minimal_text_startup PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zp_bench_minimal_text_startup PRIVATE Qt6::Widgets Qt6::Network)
add_executable(zp_bench_startup_launch ${CMAKE_CURRENT_LIST_DIR}/startup_launch.cpp)
