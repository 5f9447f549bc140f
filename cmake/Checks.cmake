# Checks of the sources themselves, which CTest runs beside the tests.
add_test(NAME Includes COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/Includes.cmake)

# The same check on a made-up project with two leaks of a library and five includes that reach up, so that it is
# seen to fail. The files named Fine include only what they may.
set(fixture ${CMAKE_BINARY_DIR}/includes-fixture)
file(REMOVE_RECURSE ${fixture})
file(WRITE ${fixture}/src/CMakeLists.txt
     "add_floor(engine glm::glm)\nadd_floor(terrain engine)\nadd_floor(fighters terrain)\nadd_floor(battle fighters)\n")
file(WRITE ${fixture}/src/Gameplay.h "#include \"engine/FineCore.h\"\n")
file(WRITE ${fixture}/src/engine/FineCore.h "")
file(WRITE ${fixture}/src/engine/physics/Fine.cpp "#include <box2d/box2d.h>\n")
file(WRITE ${fixture}/src/engine/render/Leak.h "#include \"GLES3/gl3.h\"\n#include <box2d/b2_body.h>\n")
file(WRITE ${fixture}/src/terrain/FineGround.h "#include \"Gameplay.h\"\n")
file(WRITE ${fixture}/src/terrain/Probe.h "#include \"support/Driver.h\"\n")
file(WRITE ${fixture}/src/fighters/Climb.h "#include \"battle/match/Map.h\"\n")
file(WRITE ${fixture}/src/battle/Leak.cpp "#include <SDL.h>\n")
file(WRITE ${fixture}/src/battle/hud/FineHud.h "#include \"battle/match/Map.h\"\n#include \"terrain/FineGround.h\"\n")
file(WRITE ${fixture}/src/battle/match/Map.h "#include \"battle/hud/FineHud.h\"\n")
file(WRITE ${fixture}/tools/bake/Oven.cpp "#include \"playtest/FineCommand.h\"\n")
file(WRITE ${fixture}/tools/playtest/FineCommand.h "#include \"support/Driver.h\"\n#include \"battle/match/Map.h\"\n")
file(WRITE ${fixture}/tests/support/Driver.h "#include \"battle/hud/FineHud.h\"\n")
file(WRITE ${fixture}/tests/fighters/FighterTest.h "#include \"battle/BattleTest.h\"\n")
file(WRITE ${fixture}/tests/battle/BattleTest.h "")
file(WRITE ${fixture}/tests/battle/FineBattleTests.cpp
     "#include \"BattleTest.h\"\n#include \"fighters/FighterTest.h\"\n#include \"support/Driver.h\"\n")
file(WRITE ${fixture}/bench/FineBench.cpp "#include \"support/Driver.h\"\n#include \"fighters/Climb.h\"\n")
add_test(NAME IncludesFindFaults COMMAND ${CMAKE_COMMAND} -DROOT=${fixture} -P ${CMAKE_CURRENT_LIST_DIR}/Includes.cmake)
set(found_leaks "src/battle/Leak.cpp includes <SDL.h>[\n ]+src/engine/render/Leak.h includes <box2d/b2_body.h>")
set(found_floors "src/battle/match/Map.h includes src/battle/hud/FineHud.h[\n ]+"
                 "src/fighters/Climb.h includes src/battle/match/Map.h[\n ]+"
                 "src/terrain/Probe.h includes tests/support/Driver.h[\n ]+"
                 "tests/fighters/FighterTest.h includes tests/battle/BattleTest.h[\n ]+"
                 "tools/bake/Oven.cpp includes tools/playtest/FineCommand.h\n")
string(JOIN "" found_floors ${found_floors})
set_tests_properties(IncludesFindFaults PROPERTIES PASS_REGULAR_EXPRESSION "${found_leaks}[^/]+${found_floors}"
                                                   FAIL_REGULAR_EXPRESSION "Fine[^ ]* includes|GLES3")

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
