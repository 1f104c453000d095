set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Wno-missing-field-initializers -Wno-range-loop-construct)
# A class whose init takes arguments hides the one without on purpose.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-overloaded-virtual>)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(VELLORA_SANITIZERS)
    add_compile_options(-fsanitize=${VELLORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VELLORA_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Not mold: its 1.10 can put an empty thread-local section outside every loaded segment, and such a program cannot
# start ("cannot apply additional memory protection after relocation"). Gold is fast enough and has no such fault.
find_program(GOLD ld.gold)
if(GOLD)
    add_link_options(-fuse-ld=gold)
endif()
