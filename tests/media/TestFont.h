#pragma once

#include <fstream>
#include <string>

// The game's font when the resources hold it, otherwise a font every build machine has.
inline std::string testFontPath() {
    const std::string game = std::string(PICTORIA_RESOURCES) + "/fonts/Gotham-Rounded-Bold.ttf";
    if (std::ifstream(game).good()) return game;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}
