# Refuses an #include "../..." that climbs out of its layer's folder. A path relative to the file finds a header
# whatever its target links to, and so would get round the layers.
#
#     cmake -D ROOT=<source folder> -D SOURCES=<file with a list of sources in ROOT> -D STAMP=<file to touch>
#           -P cmake/ClimbingIncludes.cmake
#
# A room's folder is its layer (Classes/game/pony); so is each folder of tests/play and tests/game, and each folder of
# platform/, Classes/ and tests/. Anything else belongs to its top folder (framework/, desktop/, bench/).

function(layer_of file out)
    cmake_path(GET file PARENT_PATH folder)
    string(REPLACE "/" ";" parts "${folder}")
    if(folder MATCHES "^(Classes/game|tests/play|tests/game)/")
        set(depth 3)
    elseif(folder MATCHES "^(platform|Classes|tests)/")
        set(depth 2)
    else()
        set(depth 1)
    endif()
    list(SUBLIST parts 0 ${depth} parts)
    list(JOIN parts "/" layer)
    set(${out} ${ROOT}/${layer} PARENT_SCOPE)
endfunction()

set(refused "")
file(READ ${SOURCES} sources)
foreach(file IN LISTS sources)
    file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\\.\\./")
    if(NOT includes)
        continue()
    endif()
    layer_of(${file} layer)
    cmake_path(GET file PARENT_PATH folder)
    set(folder ${ROOT}/${folder})
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" header "${line}")
        cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE reached)
        cmake_path(IS_PREFIX layer ${reached} NORMALIZE inside)
        if(NOT inside)
            string(APPEND refused "\n  ${file}: \"${header}\" lies outside its layer; include it by its layer's prefix")
        endif()
    endforeach()
endforeach()

if(refused)
    message(FATAL_ERROR "Includes that climb out of their layer:${refused}")
endif()
file(TOUCH ${STAMP})
