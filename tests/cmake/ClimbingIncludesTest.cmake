# Runs the include check on a small tree, once for each include, and fails unless it refuses exactly those that climb
# out of their layer.
#
#     cmake -D SCRIPT=<cmake/ClimbingIncludes.cmake> -D SCRATCH=<an empty folder to use> -P ClimbingIncludesTest.cmake

cmake_minimum_required(VERSION 3.25)

# What the file includes, and whether the check lets it through.
set(cases
    "\"../render/Image.h\"" YES
    "\"engine/core/../render/Image.h\"" YES
    "<engine/render/../core/Clock.h>" YES
    "\"../../../framework/utils/QVUtils.h\"" NO
    "\"engine/../../framework/utils/QVUtils.h\"" NO
    "<engine/../../framework/utils/QVUtils.h>" NO
    "\"engine/..\"" NO
    "\"game/pony/../tea/P011.h\"" NO
    "\"pony/../tea/Moves.h\"" NO)

file(REMOVE_RECURSE ${SCRATCH})
foreach(header platform/engine/render/Image.h platform/engine/core/Clock.h framework/utils/QVUtils.h
               Classes/game/tea/P011.h)
    file(WRITE ${SCRATCH}/${header} "")
endforeach()
# A prefix that begins another must not hide it: "game/pony/.." leaves the room for its neighbours.
file(WRITE ${SCRATCH}/prefixes.txt "game;engine;framework;game/pony;game/tea")
file(WRITE ${SCRATCH}/sources.txt "platform/engine/core/Clock.cpp")

set(wrong "")
while(cases)
    list(POP_FRONT cases include allowed)
    file(WRITE ${SCRATCH}/platform/engine/core/Clock.cpp "#include \"engine/core/Clock.h\"\n#include ${include}\n")
    file(REMOVE ${SCRATCH}/stamp)
    execute_process(COMMAND ${CMAKE_COMMAND} -D ROOT=${SCRATCH} -D SOURCES=${SCRATCH}/sources.txt
                            -D PREFIXES=${SCRATCH}/prefixes.txt -D STAMP=${SCRATCH}/stamp -P ${SCRIPT}
                    RESULT_VARIABLE failed ERROR_VARIABLE said)
    string(REGEX REPLACE "^[<\"](.*)[>\"]$" "\\1" header "${include}")
    string(FIND "${said}" "platform/engine/core/Clock.cpp: \"${header}\" lies outside its layer" named)
    if(allowed AND (failed OR NOT EXISTS ${SCRATCH}/stamp))
        string(APPEND wrong "\n  ${include} was refused:\n${said}")
    elseif(NOT allowed AND (NOT failed OR named EQUAL -1 OR EXISTS ${SCRATCH}/stamp))
        string(APPEND wrong "\n  ${include} was let through, or refused without naming it:\n${said}")
    endif()
endwhile()

if(wrong)
    message(FATAL_ERROR "The include check judged these wrongly:${wrong}")
endif()
message(STATUS "The include check refused what climbs out of its layer, and nothing else")
