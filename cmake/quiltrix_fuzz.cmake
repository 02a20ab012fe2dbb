# Fuzz targets: clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer. fuzz/CMakeLists.txt holds the list of targets.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "QUILTRIX_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()

set(QUILTRIX_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
# Optimised whatever the build type, so that slow readers run many inputs
# in a fuzzing run's time; the build type's debug information stays.
set(QUILTRIX_FUZZ_OPTIMISE -O1)

# The libraries under test get the sanitizers and libFuzzer's coverage
# instrumentation; the programs that link them get the sanitizer runtime.
get_property(quiltrix_src_targets DIRECTORY ${PROJECT_SOURCE_DIR}/src PROPERTY BUILDSYSTEM_TARGETS)
foreach(target IN LISTS quiltrix_src_targets)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_compile_options(${target} PRIVATE ${QUILTRIX_FUZZ_OPTIMISE} ${QUILTRIX_FUZZ_SANITIZERS} -fsanitize=fuzzer-no-link)
  elseif(type STREQUAL "EXECUTABLE")
    target_compile_options(${target} PRIVATE ${QUILTRIX_FUZZ_OPTIMISE} ${QUILTRIX_FUZZ_SANITIZERS})
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endforeach()

# quiltrix_fuzz(name LIBS lib...): the target <name>_fuzz from
# fuzz/<name>_fuzz.cpp, whose seed corpus is fuzz/corpus/<name>/.
function(quiltrix_fuzz name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    message(FATAL_ERROR "fuzz target ${name} has no seed corpus in fuzz/corpus/${name}")
  endif()
  set(target ${name}_fuzz)
  add_executable(${target} ${name}_fuzz.cpp)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  target_compile_options(${target} PRIVATE ${QUILTRIX_FUZZ_OPTIMISE} ${QUILTRIX_FUZZ_SANITIZERS} -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()
