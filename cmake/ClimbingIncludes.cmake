# Refuses an include, quoted or angled, whose "../" climbs out of its layer. A path relative to the file finds a header
# whatever its target links to, and so would get round the layers; so would one that climbs out of a published prefix
# ("engine/../../framework/..."), since the prefix is a link to the layer's folder and ".." leaves it for its parent.
#
#     cmake -D ROOT=<source folder> -D SOURCES=<file with a list of sources in ROOT>
#           -D PREFIXES=<file with a list of the published prefixes> -D STAMP=<file to touch>
#           -P cmake/ClimbingIncludes.cmake
#
# A room's folder is its layer (Classes/game/pony); so is each folder of tests/play and tests/game, and each folder of
# platform/, Classes/ and tests/. Anything else belongs to its top folder (framework/, desktop/, bench/).

cmake_minimum_required(VERSION 3.25)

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

# Whether a header beside the file, reached by a path relative to it, still lies in the file's layer.
function(stays_in_layer file header out)
    layer_of(${file} layer)
    cmake_path(GET file PARENT_PATH folder)
    cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${ROOT}/${folder} NORMALIZE OUTPUT_VARIABLE reached)
    cmake_path(IS_PREFIX layer ${reached} NORMALIZE inside)
    set(${out} ${inside} PARENT_SCOPE)
endfunction()

# Whether a header found through the include path starts with a published prefix and stays below it. Any other path
# with ".." climbs out of whatever folder the compiler found it from.
function(stays_in_prefix header out)
    set(inside NO)
    foreach(prefix IN LISTS prefixes)
        string(LENGTH "${prefix}/" length)
        string(SUBSTRING "${header}" 0 ${length} start)
        if(start STREQUAL "${prefix}/")
            string(SUBSTRING "${header}" ${length} -1 rest)
            cmake_path(NORMAL_PATH rest)
            if(NOT rest MATCHES "^\\.\\.(/|$)")
                set(inside YES)
            endif()
            break()
        endif()
    endforeach()
    set(${out} ${inside} PARENT_SCOPE)
endfunction()

file(READ ${SOURCES} sources)
file(READ ${PREFIXES} prefixes)
# The longest first, so that "game/pony" is matched before any "game".
list(SORT prefixes ORDER DESCENDING)
set(refused "")
foreach(file IN LISTS sources)
    file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*\\.\\.")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^<\"]*([<\"])([^>\"]*).*" "\\1;\\2" include "${line}")
        list(GET include 0 delimiter)
        list(GET include 1 header)
        string(REPLACE "/" ";" parts "${header}")
        if(NOT ".." IN_LIST parts)
            continue()
        endif()
        cmake_path(GET file PARENT_PATH folder)
        # The compiler looks beside the file first for a quoted include, and only then along the include path.
        if(delimiter STREQUAL "\"" AND EXISTS ${ROOT}/${folder}/${header})
            stays_in_layer(${file} ${header} inside)
        else()
            stays_in_prefix(${header} inside)
        endif()
        if(NOT inside)
            string(APPEND refused "\n  ${file}: \"${header}\" lies outside its layer; include it by its layer's prefix")
        endif()
    endforeach()
endforeach()

if(refused)
    message(FATAL_ERROR "Includes that climb out of their layer:${refused}")
endif()
file(TOUCH ${STAMP})
