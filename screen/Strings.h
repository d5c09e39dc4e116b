#pragma once

#include <map>
#include <string>

// The game's texts by key, from "strings-en.xml". Main thread only.
class Strings {
public:
    // The text of a key in the game's table (read on first use), "" for a key the file lacks.
    // The pointer stays valid for the life of the process.
    static const char* text(const char* key);
    // The game's table.
    static Strings& shared();

    // Adds every entry of the file (found on the search paths) to the table; a key already
    // there keeps its text and its pointer. False when the file cannot be read.
    bool load(const std::string& file = "strings-en.xml");
    // The text of a key, "" for a key the table lacks; valid while the table lives.
    const char* find(const char* key) const;

private:
    std::map<std::string, std::string> _texts;
    bool _loaded = false;
};
