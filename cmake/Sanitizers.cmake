# AJUDA_SANITIZE: the whole build under AddressSanitizer and UndefinedBehaviorSanitizer.
# Any report ends the process with an error, so a test that trips one fails;
# the runtime options (halt_on_error, suppressions) are set where the suite runs.
#
# AJUDA_FUZZ: adds the libFuzzer targets of tests/fuzz/. Needs clang; everything is then
# built with the fuzzer's coverage hooks, and each target links the fuzzer's main.
option(AJUDA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(AJUDA_FUZZ "Build the libFuzzer targets of tests/fuzz/ (clang only)" OFF)

set(AJUDA_SANITIZER_LIST address,undefined)

if(AJUDA_SANITIZE)
  add_compile_options(-fsanitize=${AJUDA_SANITIZER_LIST} -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${AJUDA_SANITIZER_LIST})
endif()

if(AJUDA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "AJUDA_FUZZ needs clang (CXX=clang++), not ${CMAKE_CXX_COMPILER_ID}")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
