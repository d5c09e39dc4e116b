#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// What a recording double saw, in order: each entry a kind ("play", "messageBox", ...) and
// named text fields. Tests read `entries()`; the headless runner prints `takeNew()`.
class RecordingLog {
public:
    struct Entry {
        std::string kind;
        std::vector<std::pair<std::string, std::string>> fields;
        // The named field's value, or "" when absent.
        std::string field(const std::string& name) const;
    };

    void add(Entry entry) { _entries.push_back(std::move(entry)); }
    const std::vector<Entry>& entries() const { return _entries; }
    // Entries added since the last call.
    std::vector<Entry> takeNew();
    void clear();

private:
    std::vector<Entry> _entries;
    size_t _taken = 0;
};

}  // namespace engine
