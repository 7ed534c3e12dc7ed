# The DICT client against a local dictd, the LookUp page from Enter to its last paint, and a
# plain buffered client as a reference; bench/dict.sh runs them beside Debian's dict.
add_executable(zp_bench_dict_define ${CMAKE_CURRENT_LIST_DIR}/dict_define.cpp)
target_link_libraries(zp_bench_dict_define PRIVATE zp_core)
add_executable(zp_bench_dict_lookup ${CMAKE_CURRENT_LIST_DIR}/dict_lookup.cpp)
target_link_libraries(zp_bench_dict_lookup PRIVATE zp_gui)
add_executable(zp_bench_dict_plain ${CMAKE_CURRENT_LIST_DIR}/dict_plain.cpp)
target_link_libraries(zp_bench_dict_plain PRIVATE Qt6::Network)
