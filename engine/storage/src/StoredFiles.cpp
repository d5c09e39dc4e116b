#include "engine/storage/StoredFiles.h"

#include <cerrno>
#include <utility>

#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

struct Waiting {
    std::string path;
    std::string contents;
};

struct State {
    std::vector<Waiting> waiting;  // oldest first, one entry a path
    StoredFiles::Listener listener;
    // Troubles no listener has heard yet.
    std::vector<std::pair<StoredFiles::Trouble, std::string>> untold;
    bool retrying = false;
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

void forgetWaiting(const std::string& path) {
    auto& waiting = state().waiting;
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
        if (it->path == path) {
            waiting.erase(it);
            return;
        }
    }
}

}  // namespace

bool StoredFiles::write(const std::string& path, std::string contents) {
    State& s = state();
    int error = 0;
    if (writeNow(path, contents, error)) {
        forgetWaiting(path);
        if (!s.waiting.empty()) retry();
        return true;
    }
    const bool firstOfStretch = s.waiting.empty();
    forgetWaiting(path);
    s.waiting.push_back({path, std::move(contents)});
    if (firstOfStretch) tell(error == ENOSPC || error == EDQUOT ? Trouble::Full : Trouble::NotWritable, path);
    return false;
}

bool StoredFiles::retry() {
    State& s = state();
    if (s.retrying) return s.waiting.empty();
    s.retrying = true;
    std::vector<Waiting> still;
    for (Waiting& each : s.waiting) {
        int error = 0;
        if (!writeNow(each.path, each.contents, error)) still.push_back(std::move(each));
    }
    s.waiting = std::move(still);
    s.retrying = false;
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
    for (const Waiting& each : state().waiting) paths.push_back(each.path);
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
