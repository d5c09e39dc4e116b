/*
 * Looks fields up in order, so the first of a repeated name wins, and remembers how many entries
 * were taken; clearing resets that count, which would otherwise point past the end.
 */
#include "engine/recording/RecordingLog.h"

namespace engine {

std::string RecordingLog::Entry::field(const std::string& name) const {
    for (const auto& [key, value] : fields) {
        if (key == name) return value;
    }
    return "";
}

std::vector<RecordingLog::Entry> RecordingLog::takeNew() {
    std::vector<Entry> fresh(_entries.begin() + static_cast<std::ptrdiff_t>(_taken), _entries.end());
    _taken = _entries.size();
    return fresh;
}

void RecordingLog::clear() {
    _entries.clear();
    _taken = 0;
}

}  // namespace engine
