find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
find_package(box2d 2.4 REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

# Build time and development only.
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
