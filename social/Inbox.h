#pragma once

#include <deque>
#include <functional>

#include "social/Message.h"
#include "social/RecordFile.h"

// The player's messages, newest first: the one reader and writer of "messages.plist". The
// list is read once and kept; the count comes from memory, and every change writes the file
// once. Posts no event: the social store says when the inbox changed.
class Inbox {
public:
    static constexpr const char* kFileName = "messages.plist";
    static constexpr const char* kRootKey = "messages";

    Inbox() : _file(kFileName, kRootKey) {}

    bool exists() { return _file.exists(); }
    std::string path() const { return _file.path(); }
    const std::deque<Message>& messages() { return _file.records(); }
    int count() { return static_cast<int>(_file.records().size()); }

    // Stores the message first, before all older ones; always true (a failed write is
    // written again later).
    bool add(Message message) {
        _file.insert(0, std::move(message));
        return true;
    }
    // Removes the first message that matches; false when none does.
    bool removeFirst(const std::function<bool(const Message&)>& matches);
    // Removes every message that matches, in one write; false when none does.
    bool removeAll(const std::function<bool(const Message&)>& matches);
    // Removes the first message equal to this one (what a row of the messages tab shows).
    bool remove(const Message& message) {
        return removeFirst([&message](const Message& stored) { return stored == message; });
    }

private:
    RecordFile<Message, std::deque<Message>> _file;
};
