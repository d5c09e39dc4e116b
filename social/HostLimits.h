#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Bounds on what the host hands the social store, far beyond any real account, so that no
// file the game keeps grows past about a megabyte from outside input (a 1 MB friend's name
// was rewritten into the settings on every save). What lies past a bound is dropped and
// noted on standard error.
class HostLimits {
public:
    static constexpr size_t kMaxNameBytes = 256;
    static constexpr size_t kMaxIdBytes = 128;
    // Web addresses of pictures and store links.
    static constexpr size_t kMaxAddressBytes = 2048;
    // The text of the send message the storage endpoint serves.
    static constexpr size_t kMaxTextBytes = 4096;
    // Friends, scores, messages, and the ids of one confirmed send or request.
    static constexpr size_t kMaxEntries = 5000;

    // `text` cut to at most `bytes`, at a character boundary.
    static std::string cut(std::string text, size_t bytes);
    // A name or title cut to kMaxNameBytes.
    static std::string name(std::string text) { return cut(std::move(text), kMaxNameBytes); }
    // Whether an id fits; one that does not names no one the game can keep (a shortened id
    // would be someone else's).
    static bool idFits(const std::string& id);
    // An address, or "" when it is too long to be one.
    static std::string address(std::string text);
    // The first kMaxEntries of the list.
    template <typename Entry>
    static void keepFirst(std::vector<Entry>& entries, const char* what) {
        if (entries.size() <= kMaxEntries) return;
        noteDropped(entries.size() - kMaxEntries, what);
        entries.resize(kMaxEntries);
    }
    static void noteDropped(size_t count, const char* what);
};
