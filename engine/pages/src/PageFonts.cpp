/*
 * Turns a CSS family list, weight and slant into the path of one font file. The families are tried
 * in the order written: each is trimmed, checked and spelled as file stems, and the first file
 * that exists wins. If none does, the system's DejaVu files are tried.
 */
#include "engine/pages/src/PageFonts.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

const char* const kSystemFonts = "/usr/share/fonts/truetype/dejavu/";

// Quotes go with the blanks at both ends; text made of nothing else gives "", which isPlainName
// then turns down.
std::string trimmed(const std::string& text) {
    const char* const blanks = " \t\r\n'\"";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// "Gotham Rounded" is looked for as "GothamRounded" and as "Gotham-Rounded".
std::vector<std::string> fileStems(const std::string& family) {
    std::string joined, dashed;
    for (char c : family) {
        if (c != ' ') joined += c;
        dashed += c == ' ' ? '-' : c;
    }
    // A one-word family has a single spelling, so its files are not looked up twice.
    if (joined == dashed) return {joined};
    return {joined, dashed};
}

// Letters, digits, blanks, '-' and '_' only: a page cannot reach files outside "fonts/".
bool isPlainName(const std::string& name) {
    if (name.empty()) return false;
    // Unsigned, because std::isalnum is undefined for negative values.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != ' ' && c != '-' && c != '_') return false;
    return true;
}

std::string styleName(bool bold, bool italic) {
    if (bold) return italic ? "BoldItalic" : "Bold";
    return italic ? "Italic" : "Regular";
}

std::string existing(const std::string& name) { return FileUtils::getInstance()->fullPathForFilename(name); }

}  // namespace

std::string PageFonts::fileFor(const std::string& families, int weight, bool italic) {
    const bool bold = weight >= 600;
    std::stringstream list(families);
    for (std::string family; std::getline(list, family, ',');) {
        const std::string name = trimmed(family);
        if (!isPlainName(name)) continue;
        for (const std::string& stem : fileStems(name)) {
            // The styled file goes before the plain one within each stem: "Open Sans" at 700 tries
            // OpenSans-Bold, OpenSans, Open-Sans-Bold, then Open-Sans.
            for (const std::string& file : {"fonts/" + stem + "-" + styleName(bold, italic) + ".ttf", "fonts/" + stem + ".ttf"}) {
                const std::string path = existing(file);
                if (!path.empty()) return path;
            }
        }
    }
    // Bold and italic together give "DejaVuSans-BoldOblique.ttf", italic alone
    // "DejaVuSans-Oblique.ttf".
    const std::string dejavu = std::string("DejaVuSans") + (bold ? "-Bold" : "") +
                               (italic ? (bold ? "Oblique" : "-Oblique") : "") + ".ttf";
    for (const std::string& file : {std::string(kSystemFonts) + dejavu, std::string(kSystemFonts) + "DejaVuSans.ttf"}) {
        const std::string path = existing(file);
        if (!path.empty()) return path;
    }
    return "";
}

}  // namespace engine
