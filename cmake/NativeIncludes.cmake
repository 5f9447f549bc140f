# Run as a script: fails, naming each file, when a library that the engine wraps is included anywhere but in the
# engine's folder for it. Everything above the engine reaches the machine through the engine alone.
#   cmake -DROOT=<project folder> -P NativeIncludes.cmake

# Pairs of a header pattern and the folders where it may be included.
set(RULES
    "^SDL_mixer" "src/engine/audio/"
    "^SDL_image" "src/engine/(platform|render)/"
    "^SDL" "src/engine/(platform|audio)/"
    "^(GLES|EGL|KHR)" "src/engine/render/"
    "^box2d/" "src/engine/physics/")

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/*.[ch]* ${ROOT}/tools/*.[ch]* ${ROOT}/tests/*.[ch]*
     ${ROOT}/bench/*.[ch]*)
set(failures "")
foreach(file IN LISTS files)
    if(NOT file MATCHES "\\.(cpp|h)$")
        continue()
    endif()
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
            continue()
        endif()
        set(header ${CMAKE_MATCH_1})
        list(LENGTH RULES count)
        math(EXPR last "${count} - 1")
        foreach(index RANGE 0 ${last} 2)
            math(EXPR next "${index} + 1")
            list(GET RULES ${index} pattern)
            list(GET RULES ${next} folders)
            if(header MATCHES "${pattern}")
                if(NOT file MATCHES "^${folders}")
                    string(APPEND failures "\n  ${file} includes <${header}>")
                endif()
                break()
            endif()
        endforeach()
    endforeach()
endforeach()

if(failures)
    message(FATAL_ERROR "Only the engine's own folders may include these libraries:${failures}")
endif()
