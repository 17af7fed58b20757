set(BENCH_DEPS Qt6::Core)
set(BENCH_SOURCES ${CMAKE_SOURCE_DIR}/host/request_search.cpp)
