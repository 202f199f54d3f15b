# In a browser build the system's libraries are those web/build-deps.sh made for the web, under
# TUBRIX_WEB_DEPS; the targets keep the desktop's names, so the engine links the same way.
set(TUBRIX_WEB_DEPS "${CMAKE_BINARY_DIR}/../web-deps" CACHE PATH "zlib, libpng, FreeType and the tessellator built for the web")
set(deps "${TUBRIX_WEB_DEPS}")

add_library(PkgConfig::FREETYPE INTERFACE IMPORTED)
target_include_directories(PkgConfig::FREETYPE INTERFACE "${deps}/include/freetype2")
target_link_libraries(PkgConfig::FREETYPE INTERFACE "${deps}/lib/libfreetype.a")

add_library(PkgConfig::PNG INTERFACE IMPORTED)
target_include_directories(PkgConfig::PNG INTERFACE "${deps}/include/libpng16" "${deps}/include")
target_link_libraries(PkgConfig::PNG INTERFACE "${deps}/lib/libpng.a" "${deps}/lib/libz.a")

add_library(PkgConfig::ZLIB INTERFACE IMPORTED)
target_include_directories(PkgConfig::ZLIB INTERFACE "${deps}/include")
target_link_libraries(PkgConfig::ZLIB INTERFACE "${deps}/lib/libz.a")

add_library(PkgConfig::GLU INTERFACE IMPORTED)
target_include_directories(PkgConfig::GLU INTERFACE "${deps}/include")
target_link_libraries(PkgConfig::GLU INTERFACE "${deps}/lib/libtess.a")

# No font matching, no SDL, and GL is WebGL2, which the linker brings in itself.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
add_library(OpenGL::GL INTERFACE IMPORTED)

# GLM is headers only: Debian's copy, seen through its own folder so that no other system
# header comes along.
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE "${deps}/include/glm-root")

# Everything that throws is compiled and linked with WebAssembly's own exceptions, smaller and
# faster than exceptions emulated in JavaScript (every current browser has them). The page is
# built for size, since it is downloaded before it plays; its frame is the browser's drawing,
# not this code. The page's JavaScript inlined in C++ (EM_ASM) names its arguments $0, $1...
add_compile_options(-fwasm-exceptions -Oz -Wno-dollar-in-identifier-extension)
add_link_options(-fwasm-exceptions -Oz)
