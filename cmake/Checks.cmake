# Checks of the sources themselves, which CTest runs beside the tests.
add_test(NAME NativeIncludes COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P
                                     ${CMAKE_CURRENT_LIST_DIR}/NativeIncludes.cmake)

# The same check on a made-up project with two leaks, so that it is seen to fail.
set(fixture ${CMAKE_BINARY_DIR}/native-includes-fixture)
file(WRITE ${fixture}/src/battle/Leak.cpp "#include <SDL.h>\n")
file(WRITE ${fixture}/src/engine/physics/Fine.cpp "#include <box2d/box2d.h>\n")
file(WRITE ${fixture}/src/engine/render/Leak.h "#include \"GLES3/gl3.h\"\n#include <box2d/b2_body.h>\n")
add_test(NAME NativeIncludesFindLeaks COMMAND ${CMAKE_COMMAND} -DROOT=${fixture} -P
                                              ${CMAKE_CURRENT_LIST_DIR}/NativeIncludes.cmake)
set_tests_properties(NativeIncludesFindLeaks PROPERTIES
    PASS_REGULAR_EXPRESSION "src/battle/Leak.cpp includes <SDL.h>[\n ]+src/engine/render/Leak.h includes <box2d/b2_body.h>"
    FAIL_REGULAR_EXPRESSION "Fine|GLES3")

# Runs the game with the changes to the environment that follow `line`, and expects it to fail with that one line.
function(add_failing_start name line)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E env ${ARGN} ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:thudmarsh>
                                  "-DLINE=${line}" -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/FailsInOneLine.cmake)
endfunction()

add_failing_start(GameWithoutADisplay "Thudmarsh! cannot run: There is no display to open a window on\\."
                  --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=WAYLAND_SOCKET --unset=XDG_RUNTIME_DIR
                  --unset=SDL_VIDEODRIVER)
add_failing_start(GameWithoutOpenGlEs3 "Thudmarsh! cannot run: OpenGL ES 3 is not available: [^\n]+"
                  SDL_VIDEODRIVER=offscreen SDL_VIDEO_EGL_DRIVER=no-such-library.so)
