# The plot-file and head-surface records that every engine writes.
add_library(plot_records ${CMAKE_CURRENT_LIST_DIR}/plot_records.cpp)
target_include_directories(plot_records PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(plot_records PUBLIC zorp_records)

zorp_test(plot_records_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/plot_records_test.cpp
          LIBS plot_records)
