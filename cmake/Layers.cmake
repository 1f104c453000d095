# Lets the target and its users include the headers in `folder` as "<prefix>/...", without seeing its siblings.
function(vellora_publish_headers target folder prefix)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET prefix PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${folder} ${root}/${prefix} SYMBOLIC)
    set_property(GLOBAL APPEND PROPERTY vellora_prefixes ${prefix})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

function(vellora_library target kind folder prefix)
    cmake_path(ABSOLUTE_PATH folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    # Only those who ask for it need Java.
    list(FILTER sources EXCLUDE REGEX /host/java/)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${target} ${kind} ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    vellora_publish_headers(${target} ${folder} ${prefix})
endfunction()

# A library of all the sources in `folder`; the rest is what it links to.
function(vellora_layer name folder)
    vellora_library(${name} STATIC ${folder} ${name})
    target_link_libraries(${name} ${ARGN})
endfunction()

# Rooms register themselves from file-static objects, which a linker drops from an archive: users link the objects.
function(vellora_room name)
    vellora_library(room_${name} STATIC Classes/game/${name} game/${name})
    target_link_libraries(room_${name} PUBLIC common INTERFACE $<TARGET_OBJECTS:room_${name}>)
    if(name MATCHES "^(crown|dress)$")
        target_link_libraries(room_${name} PUBLIC room_kit)
    endif()
endfunction()

# Makes `target`, and so whatever links to it, wait until no include in these folders climbs out of its layer with
# "../", whether beside the file or through a published prefix (cmake/ClimbingIncludes.cmake). It runs again whenever a
# source or the prefixes change.
function(vellora_refuse_climbing_includes target)
    set(patterns "")
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h ${folder}/*.inc)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
    set(script ${PROJECT_SOURCE_DIR}/cmake/ClimbingIncludes.cmake)
    set(stamp ${PROJECT_BINARY_DIR}/climbing_includes.stamp)
    set(listed ${PROJECT_BINARY_DIR}/climbing_includes.txt)
    set(prefixes ${PROJECT_BINARY_DIR}/climbing_includes_prefixes.txt)
    file(CONFIGURE OUTPUT ${listed} CONTENT "${sources}")
    # The prefixes are known only once every folder has published its own.
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vellora_list_prefixes)
    add_custom_command(OUTPUT ${stamp}
                       COMMAND ${CMAKE_COMMAND} -D ROOT=${PROJECT_SOURCE_DIR} -D SOURCES=${listed}
                               -D PREFIXES=${prefixes} -D STAMP=${stamp} -P ${script}
                       DEPENDS ${script} ${sources} ${prefixes} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                       COMMENT "Checking that no include climbs out of its layer" VERBATIM)
    add_custom_target(climbing_includes DEPENDS ${stamp})
    add_dependencies(${target} climbing_includes)
endfunction()

function(vellora_list_prefixes)
    get_property(prefixes GLOBAL PROPERTY vellora_prefixes)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/climbing_includes_prefixes.txt CONTENT "${prefixes}")
endfunction()
