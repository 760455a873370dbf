# Configures, builds and runs the small consumer project against the library
# found under PREFIX (its CMAKE_PREFIX_PATH), in WORK_DIR/build. Used by the
# install test and the package test; run(...) fails the test on any error.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
endfunction()

function(build_consumer PREFIX)
  # The README's example, exactly as it stands, must compile against the library.
  file(READ ${README} readme)
  string(REGEX MATCH "```cpp\n(.*)" example "${readme}")
  string(REGEX REPLACE "\n```.*" "" example "${CMAKE_MATCH_1}")
  if(NOT example)
    message(FATAL_ERROR "no C++ example found in ${README}")
  endif()
  file(WRITE ${WORK_DIR}/readme_example.cpp "${example}\n")
  # A sanitized library needs a sanitized application.
  run(${CMAKE_COMMAND} -S ${PROJECT_DIR} -B ${WORK_DIR}/build -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${PREFIX}
      -DREADME_EXAMPLE=${WORK_DIR}/readme_example.cpp
      "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}")
  # The library must come from PREFIX, not from a copy installed elsewhere.
  file(STRINGS ${WORK_DIR}/build/CMakeCache.txt found_dir REGEX "^OrvPanels_DIR:")
  string(REGEX REPLACE "^[^=]*=" "" found_dir "${found_dir}")
  cmake_path(IS_PREFIX PREFIX "${found_dir}" NORMALIZE inside)
  if(NOT inside)
    message(FATAL_ERROR "find_package(OrvPanels) found ${found_dir}, not the copy under ${PREFIX}")
  endif()
  run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
  run(${WORK_DIR}/build/consumer)
endfunction()
