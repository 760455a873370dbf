# Runs cpack -G DEB on the build into a scratch folder, checks the package's
# control fields and file list, unpacks it into a scratch root with dpkg-deb
# and configures, builds and runs the consumer project against that root.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
include(${EXPECT})
include(${CMAKE_CURRENT_LIST_DIR}/../consumer/build_consumer.cmake)

run(cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/out)
file(GLOB debs ${WORK_DIR}/out/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack wrote ${count} packages, one expected: ${debs}")
endif()

function(deb_field name var)
  execute_process(COMMAND dpkg-deb -f ${debs} ${name} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
foreach(check IN ITEMS "Package=liborvpanels-dev" "Version=${PACKAGE_VERSION}" "Architecture=${arch}")
  string(REGEX MATCH "^([^=]*)=(.*)$" _ "${check}")
  deb_field(${CMAKE_MATCH_1} value)
  if(NOT value STREQUAL CMAKE_MATCH_2)
    message(FATAL_ERROR "control field ${CMAKE_MATCH_1} is '${value}', '${CMAKE_MATCH_2}' expected")
  endif()
endforeach()

# Every file the package must hold, under /usr.
execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
foreach(f IN LISTS PACKAGE_FILES)
  string(FIND "${listing}" " ./usr/${f}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "/usr/${f} missing from the package:\n${listing}")
  endif()
endforeach()
if(listing MATCHES "orv_gallery")
  message(FATAL_ERROR "the gallery belongs in no library package:\n${listing}")
endif()

run(dpkg-deb -x ${debs} ${WORK_DIR}/root)

# Depends names the Qt run-time package of every Qt library that a library or
# the plugin links (libQt6Widgets.so.6 -> libqt6widgets6), and the Qt
# development package our headers include.
deb_field(Depends depends)
set(needed_packages libqt6core6 libqt6gui6 libqt6widgets6 qt6-base-dev)
file(GLOB_RECURSE elf_files ${WORK_DIR}/root/*.so)
foreach(elf IN LISTS elf_files)
  execute_process(COMMAND objdump -p ${elf} OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "NEEDED +libQt6[A-Za-z]+\\.so\\.6" qt_libs "${dynamic}")
  foreach(lib IN LISTS qt_libs)
    string(REGEX REPLACE "NEEDED +lib(Qt6[A-Za-z]+)\\.so\\.6" "lib\\16" pkg "${lib}")
    string(TOLOWER ${pkg} pkg)
    list(APPEND needed_packages ${pkg})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES needed_packages)
string(REGEX REPLACE " *\\([^)]*\\)" "" depends_names "${depends}")
string(REGEX REPLACE " *[,|] *" ";" depends_names "${depends_names}")
foreach(pkg IN LISTS needed_packages)
  if(NOT pkg IN_LIST depends_names)
    message(FATAL_ERROR "Depends lacks ${pkg}: ${depends}")
  endif()
endforeach()

build_consumer(${WORK_DIR}/root/usr)
message(STATUS "${debs} holds the library; the consumer built and ran against it")
