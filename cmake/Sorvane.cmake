# Shared build rules for every folder.

function(sorvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wno-unused-parameter)
  if(SORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# sorvane_library(name SOURCES ... DEPS ...): a static library of one folder.
function(sorvane_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  sorvane_warnings(${name})
endfunction()

# sorvane_test(name SOURCES ... DEPS ...): a GoogleTest program run by ctest.
# tests/support gives it a main that makes a fresh HOME and XDG folders,
# selects the offscreen platform and creates the QApplication.
function(sorvane_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE sorvane_test_support ${A_DEPS})
  sorvane_warnings(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${SORVANE_BIN_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
