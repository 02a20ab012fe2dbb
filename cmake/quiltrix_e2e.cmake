# The end-to-end tests: the harness library (a pseudo-terminal, libvterm as
# the screen, the keys an xterm sends), a small stand-in program that proves
# the harness, and the test program, which runs the real quiltrix binary.
find_library(VTERM_LIBRARY vterm REQUIRED)
find_path(VTERM_INCLUDE_DIR vterm.h REQUIRED)

function(quiltrix_e2e_test folder)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})

  add_executable(e2e_fake_terminal_app ${dir}/fake/fake_terminal_app.cpp)

  file(GLOB harness_sources CONFIGURE_DEPENDS ${dir}/harness/*.cpp)
  add_library(e2e_harness STATIC ${harness_sources})
  target_include_directories(e2e_harness PUBLIC ${dir}/harness ${VTERM_INCLUDE_DIR})
  target_link_libraries(e2e_harness PUBLIC console ${VTERM_LIBRARY} util GTest::gtest)
  target_compile_definitions(e2e_harness PRIVATE
    QUILTRIX_BINARY="$<TARGET_FILE:quiltrix>"
    QUILTRIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    E2E_FAKE_APP="$<TARGET_FILE:e2e_fake_terminal_app>")

  quiltrix_test(${folder} LIBS e2e_harness)
  # The tests run these programs, so they must be built first.
  add_dependencies(test_${folder} quiltrix e2e_fake_terminal_app)
endfunction()
