# The system's dependencies, all from Debian packages (see scripts/setup.sh).
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(JPEG REQUIRED)
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
# The ranking download (platform/wininet).
find_package(CURL REQUIRED)
find_package(GIF REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(PkgConfig REQUIRED)

pkg_check_modules(ACE REQUIRED IMPORTED_TARGET ACE)
pkg_check_modules(LUA51 REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(LZO2 REQUIRED IMPORTED_TARGET lzo2)
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)

pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# The display tests drive an X server of their own and count the frames the
# client presents by the damage to its window.
pkg_check_modules(X11TEST REQUIRED IMPORTED_TARGET x11 xtst xdamage)

# Shader translation: glslang's HLSL front end to SPIR-V, SPIRV-Cross to GLSL
# (glslang's package files name its command-line tool: glslang-tools).
find_package(glslang CONFIG REQUIRED)
pkg_check_modules(SPIRV_CROSS REQUIRED IMPORTED_TARGET spirv-cross-c-shared)

# The demo's free art: models read with assimp, sounds decoded with vorbis,
# from the files of minetest-data.
pkg_check_modules(ASSIMP REQUIRED IMPORTED_TARGET assimp)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
# The movie players' video decoding.
pkg_check_modules(LIBAV REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libswresample libavutil)

# The browser control's page engine (liblitehtml-dev): its library is built
# for UTF-8 text and parses with gumbo; its package files name no target
# for the shared library that carries either.
find_path(LITEHTML_INCLUDE_DIR litehtml/litehtml.h REQUIRED)
find_library(LITEHTML_LIBRARY litehtml REQUIRED)
find_library(GUMBO_LIBRARY gumbo REQUIRED)
add_library(vaelorn_litehtml INTERFACE)
target_include_directories(vaelorn_litehtml SYSTEM INTERFACE ${LITEHTML_INCLUDE_DIR})
target_compile_definitions(vaelorn_litehtml INTERFACE LITEHTML_UTF8)
target_link_libraries(vaelorn_litehtml INTERFACE ${LITEHTML_LIBRARY} ${GUMBO_LIBRARY})

# The physics stand-in's collision queries (libbullet-dev): its broad phase
# and triangle trees, in single precision; nothing of its dynamics.
find_path(BULLET_INCLUDE_DIR btBulletCollisionCommon.h PATH_SUFFIXES bullet REQUIRED)
find_library(BULLET_COLLISION_LIBRARY BulletCollision REQUIRED)
find_library(BULLET_LINEAR_MATH_LIBRARY LinearMath REQUIRED)
add_library(vaelorn_bullet INTERFACE)
target_include_directories(vaelorn_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIR})
target_link_libraries(vaelorn_bullet INTERFACE ${BULLET_COLLISION_LIBRARY} ${BULLET_LINEAR_MATH_LIBRARY})

find_path(LOKI_INCLUDE_DIR loki/Singleton.h REQUIRED)
find_library(LOKI_LIBRARY loki REQUIRED)
add_library(vaelorn_loki INTERFACE)
target_include_directories(vaelorn_loki INTERFACE ${LOKI_INCLUDE_DIR})
target_link_libraries(vaelorn_loki INTERFACE ${LOKI_LIBRARY})

if(VAELORN_TESTS)
  find_package(GTest REQUIRED)
endif()
if(VAELORN_BENCH OR VAELORN_TESTS)
  find_package(benchmark REQUIRED)
endif()

# The demo data's font (fonts-dejavu-core): copied into the run folder and
# drawn into the demo's digit strips and labels.
set(VAELORN_DEMO_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
# The demo's free models, textures and sounds (minetest-data), read at build
# time and never stored in the repository.
set(VAELORN_FREE_ART /usr/share/games/minetest)
