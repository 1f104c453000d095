find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET RapidJSON tinyxml2 sqlite3)
