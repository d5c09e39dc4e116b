/*
 * Searches the in-memory list with the caller's test and leaves the change to the record file;
 * without a match nothing is written.
 */
#include "social/Inbox.h"

bool Inbox::removeFirst(const std::function<bool(const Message&)>& matches) {
    const std::deque<Message>& messages = _file.records();
    for (size_t i = 0; i < messages.size(); ++i)
        if (matches(messages[i])) {
            // `messages` refers to the very list that erase changes, so the loop must end here.
            _file.erase(i);
            return true;
        }
    return false;
}

bool Inbox::removeAll(const std::function<bool(const Message&)>& matches) {
    std::deque<Message> kept;
    for (const Message& message : _file.records())
        if (!matches(message)) kept.push_back(message);
    // Equal sizes mean that nothing matched.
    if (kept.size() == _file.records().size()) return false;
    _file.replace(std::move(kept));
    return true;
}
