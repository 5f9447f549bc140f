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
