# ajuda_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary; its cases are discovered just before ctest runs them
# (not at build time) and run on Qt's offscreen platform.
function(ajuda_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ajuda_test_main ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 30
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

# ajuda_add_tests_in_folder(LIBS <targets...>)
# Every <unit>_test.cpp of the calling folder becomes its own test binary
# <folder>_<unit>_test, so one unit's test never holds up another's build.
function(ajuda_add_tests_in_folder)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(src ${sources})
    get_filename_component(unit ${src} NAME_WE)
    ajuda_add_test(${folder}_${unit} SOURCES ${src} LIBS ${T_LIBS})
  endforeach()
endfunction()

# ajuda_folder_library(<target> [SUBDIRS] LIBS <targets...>)
# A static library of every .cpp (and .qrc) of the calling folder, its subfolders
# too with RECURSE, except programs' entry files (*_main.cpp).
function(ajuda_folder_library target)
  cmake_parse_arguments(L "RECURSE" "" "LIBS" ${ARGN})
  if(L_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h *.qrc)
  else()
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h *.qrc)
  endif()
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${L_LIBS})
endfunction()
