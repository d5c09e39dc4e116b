#pragma once

#include <string>
#include <vector>

#include "engine/text/FontFile.h"

namespace engine {

// Android's list of system fonts (its fonts.xml): families in the order the system falls
// back through them, each with its language ("und-Arab", "ja", "und-Zsye" for emoji) and
// its fonts by weight and style, their files named relative to the system's font folder.
struct AndroidFontList {
    struct Face {
        FontFile file;
        int weight = 400;
        bool italic = false;
    };
    struct Family {
        std::string name;  // empty for a fallback family
        std::string lang;
        std::vector<Face> faces;
    };
    std::vector<Family> families;

    // The families of a fonts.xml text, file names joined to `fontFolder`; nothing for text
    // that is not such a list. Aliases and axes are passed over.
    static AndroidFontList parse(const std::string& xml, const std::string& fontFolder);
};

}  // namespace engine
