#include "engine/storage/StoredFiles.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <cstddef>
#include <utility>

#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

struct Waiting {
    std::string path;
    std::string contents;
};

struct State {
    std::vector<Waiting> waiting;  // oldest first
    StoredFiles::Listener listener;
    // Troubles no listener has heard yet.
    std::vector<std::pair<StoredFiles::Trouble, std::string>> untold;
};

State& state() {
    static State instance;
    return instance;
}

void tell(StoredFiles::Trouble trouble, const std::string& path) {
    State& s = state();
    if (s.listener) {
        s.listener(trouble, path);
    } else {
        s.untold.emplace_back(trouble, path);
    }
}

bool writeNow(const std::string& path, const std::string& contents, int& error) {
    if (FileUtils::writeFileAtomically(path, contents, FileUtils::KeepPrevious::Yes)) return true;
    error = errno;
    return false;
}

// Waits to be written. A file written again while it is the last to wait has its content
// replaced; one written again after others waits once more, behind them, so the disk passes
// only through states the game was in. Past kMostWaiting, each file keeps its newest content
// alone, in its newest place.
constexpr size_t kMostWaiting = 64;

void keepWaiting(const std::string& path, std::string contents) {
    std::vector<Waiting>& waiting = state().waiting;
    if (!waiting.empty() && waiting.back().path == path) {
        waiting.back().contents = std::move(contents);
        return;
    }
    waiting.push_back({path, std::move(contents)});
    if (waiting.size() <= kMostWaiting) return;
    std::vector<Waiting> newest;
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
        bool later = false;
        for (const Waiting& kept : newest) later = later || kept.path == it->path;
        if (!later) newest.push_back(std::move(*it));
    }
    waiting.assign(std::make_move_iterator(newest.rbegin()), std::make_move_iterator(newest.rend()));
}

}  // namespace

// Files reach the disk in the order they were written: one that waits goes before any written
// after it, so an action spanning two files is never on the disk with its second part alone.
bool StoredFiles::write(const std::string& path, std::string contents) {
    State& s = state();
    if (!s.waiting.empty() && !retry()) {
        keepWaiting(path, std::move(contents));
        return false;
    }
    int error = 0;
    if (writeNow(path, contents, error)) return true;
    keepWaiting(path, std::move(contents));
    tell(error == ENOSPC || error == EDQUOT ? Trouble::Full : Trouble::NotWritable, path);
    return false;
}

bool StoredFiles::retry() {
    State& s = state();
    size_t written = 0;
    int error = 0;
    while (written < s.waiting.size() && writeNow(s.waiting[written].path, s.waiting[written].contents, error))
        ++written;
    s.waiting.erase(s.waiting.begin(), s.waiting.begin() + static_cast<std::ptrdiff_t>(written));
    return s.waiting.empty();
}

bool StoredFiles::allWritten() { return state().waiting.empty(); }

bool StoredFiles::isWritten(const std::string& path) {
    for (const Waiting& each : state().waiting)
        if (each.path == path) return false;
    return true;
}

std::vector<std::string> StoredFiles::unwrittenPaths() {
    std::vector<std::string> paths;
    for (const Waiting& each : state().waiting)
        if (std::find(paths.begin(), paths.end(), each.path) == paths.end()) paths.push_back(each.path);
    return paths;
}

void StoredFiles::reportUnreadable(const std::string& path) { tell(Trouble::Unreadable, path); }

void StoredFiles::setListener(Listener listener) {
    State& s = state();
    s.listener = std::move(listener);
    if (!s.listener) return;
    auto untold = std::move(s.untold);
    s.untold.clear();
    for (const auto& [trouble, path] : untold) s.listener(trouble, path);
}

void StoredFiles::forget() {
    State& s = state();
    s.waiting.clear();
    s.untold.clear();
}

}  // namespace engine
