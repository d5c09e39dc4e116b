/*
 * Turns the XML text of a system font list into families of font faces, using expat. The three
 * callbacks share one Reading, passed as user data: an opening tag sets the flags and starts a
 * family or a face, character data gathers the file name, and a closing tag adds the finished face
 * to the newest family. Only text that parses to its end gives a list.
 */
#include "engine/text/src/AndroidFontList.h"

#include <expat.h>

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// Strips the line breaks and indentation that may surround a file name inside its element; text of
// nothing but white space becomes empty, which ended() then rejects.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Expat passes attributes as one array of alternating names and values closed by a null, hence the
// step of two.
const char* attribute(const XML_Char** attributes, const char* name) {
    for (size_t i = 0; attributes[i] != nullptr; i += 2) {
        if (std::strcmp(attributes[i], name) == 0) return attributes[i + 1];
    }
    return nullptr;
}

// What the parser is inside: a family, and in it a font whose file name is its text.
struct Reading {
    AndroidFontList list;
    std::string folder;
    bool inFamily = false;
    bool inFont = false;
    std::string fileName;
    AndroidFontList::Face face;
};

void XMLCALL started(void* data, const XML_Char* element, const XML_Char** attributes) {
    auto& reading = *static_cast<Reading*>(data);
    if (std::strcmp(element, "family") == 0) {
        reading.inFamily = true;
        AndroidFontList::Family& family = reading.list.families.emplace_back();
        if (const char* name = attribute(attributes, "name")) family.name = name;
        if (const char* lang = attribute(attributes, "lang")) family.lang = lang;
    } else if (std::strcmp(element, "font") == 0 && reading.inFamily) {
        reading.inFont = true;
        reading.fileName.clear();
        reading.face = AndroidFontList::Face();
        if (const char* weight = attribute(attributes, "weight")) reading.face.weight = std::atoi(weight);
        if (const char* style = attribute(attributes, "style")) reading.face.italic = std::strcmp(style, "italic") == 0;
        if (const char* index = attribute(attributes, "index")) reading.face.file.index = std::atoi(index);
    }
}

void XMLCALL ended(void* data, const XML_Char* element) {
    auto& reading = *static_cast<Reading*>(data);
    if (std::strcmp(element, "family") == 0) {
        reading.inFamily = false;
    } else if (std::strcmp(element, "font") == 0 && reading.inFont) {
        // Leaving the font before the name is checked means that a rejected name drops this face
        // alone. The family it would join exists, since started() enters a font only inside a
        // family.
        reading.inFont = false;
        const std::string name = trimmed(reading.fileName);
        // A file name, never a path: the list names files of the font folder only.
        if (name.empty() || name.find('/') != std::string::npos) return;
        reading.face.file.path = reading.folder + name;
        reading.list.families.back().faces.push_back(reading.face);
    }
}

// Expat may hand over one stretch of text in several calls, and the characters are not
// null-terminated, so pieces are appended by length.
void XMLCALL text(void* data, const XML_Char* characters, int length) {
    auto& reading = *static_cast<Reading*>(data);
    // Only the font's own text names its file, not that of an <axis> inside it.
    if (reading.inFont) reading.fileName.append(characters, static_cast<size_t>(length));
}

}  // namespace

AndroidFontList AndroidFontList::parse(const std::string& xml, const std::string& fontFolder) {
    Reading reading;
    // File names are appended directly, so "/fonts" becomes "/fonts/"; an empty folder stays empty
    // and leaves the names relative.
    reading.folder = fontFolder.empty() || fontFolder.back() == '/' ? fontFolder : fontFolder + "/";
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(parser, started, ended);
    XML_SetCharacterDataHandler(parser, text);
    const bool parsed = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    // Families read before a syntax error are dropped too, so a caller gets no half-read list.
    if (!parsed) return AndroidFontList();
    return std::move(reading.list);
}

}  // namespace engine
