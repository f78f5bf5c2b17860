# Third-party libraries, as the targets PkgConfig::<name>.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

function(vornhale_find name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${ARGN})
endfunction()

vornhale_find(common fmt glm jsoncpp)
vornhale_find(media sdl2 SDL2_image SDL2_mixer glesv2 freetype2)
vornhale_find(formats libplist-2.0 libzip gumbo tinyxml2 zlib)
vornhale_find(xml tinyxml2)
vornhale_find(transport libcurl openssl zlib)
vornhale_find(serving cpp-httplib sqlite3 openssl zlib)
vornhale_find(baking librsvg-2.0 cairo libpng stb lame libplist-2.0 libcrypto libzip tinyxml2 zlib)
vornhale_find(testing gtest gmock)

find_file(VORNHALE_FONT NanumBarunGothicBold.ttf
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/nanum nanum TTF REQUIRED)
set(VORNHALE_ICONS ${PROJECT_SOURCE_DIR}/build/icons/node_modules/@iconify-json/game-icons/icons.json)
