#include "social/Inbox.h"

bool Inbox::removeFirst(const std::function<bool(const Message&)>& matches) {
    const std::deque<Message>& messages = _file.records();
    for (size_t i = 0; i < messages.size(); ++i)
        if (matches(messages[i])) {
            _file.erase(i);
            return true;
        }
    return false;
}
