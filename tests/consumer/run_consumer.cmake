# Installs the build into a scratch prefix, then configures, builds and runs
# the small consumer project against it.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

include(${CMAKE_CURRENT_LIST_DIR}/build_consumer.cmake)

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# Every installed header other than the unit headers carries our prefix, so an
# application's own headers (Timers.h, Services.h, ...) never clash with ours.
file(GLOB installed_headers RELATIVE ${prefix}/include/orvpanels ${prefix}/include/orvpanels/*)
foreach(h IN LISTS installed_headers)
  if(NOT h MATCHES "^(ORV_|Orv|orv)")
    message(FATAL_ERROR "installed header without the library's prefix: ${h}")
  endif()
endforeach()

build_consumer(${prefix})
message(STATUS "consumer project built and ran against ${prefix}")
