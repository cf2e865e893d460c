# The platform layer's tests: the renderer drawn offscreen (Mesa's software GL is enough), the save
# file, and the desktop program's logic. Included from tests/CMakeLists.txt.

find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(platform_tests
  ${CMAKE_CURRENT_LIST_DIR}/platform_render.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform_store.cpp)
target_compile_features(platform_tests PRIVATE cxx_std_20)
target_link_libraries(platform_tests PRIVATE tv_offscreen tv_platform_common GTest::gtest_main)

if(TARGET tv_desktop)
  # The audio test looks at the mixer's channels itself.
  find_package(SDL2 REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  target_sources(platform_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/platform_desktop.cpp ${CMAKE_CURRENT_LIST_DIR}/platform_audio.cpp)
  target_link_libraries(platform_tests PRIVATE tv_desktop SDL2::SDL2 PkgConfig::SDL2_MIXER)
  if(TARGET thornvault)
    target_compile_definitions(platform_tests PRIVATE THORNVAULT_PROGRAM="$<TARGET_FILE:thornvault>")
    add_dependencies(platform_tests thornvault)
  endif()
endif()

gtest_discover_tests(platform_tests DISCOVERY_TIMEOUT 30)
