#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/Plist.h"
#include "engine/Value.h"
#include "social/StoredList.h"

// The one reader and writer of a social list file. The list is read on first use (entries
// that are no record are left out) and then kept in memory; every change writes the file
// once, whole, from memory. A change whose write fails is undone, so the list in memory is
// always what the file holds. Changing the writable folder reads the new folder's file.
// `Record` has `toValue()` and `static std::optional<Record> fromValue(const engine::Value&)`.
template <typename Record, typename List = std::vector<Record>>
class RecordFile {
public:
    RecordFile(std::string fileName, std::string rootKey)
        : file_(std::move(fileName), rootKey), root_(engine::ValueMap{{std::move(rootKey), engine::ValueVector()}}) {}

    // False while the file is missing (or was moved aside as unreadable).
    bool exists() {
        load();
        return exists_;
    }
    const List& records() {
        load();
        return records_;
    }
    // Each of these writes the file once; false (and nothing changed) when it cannot.
    bool replace(List records) {
        load();
        engine::ValueVector entries;
        entries.reserve(records.size());
        for (const Record& record : records) entries.push_back(record.toValue());
        std::swap(records_, records);
        std::swap(entries_(), entries);
        if (write()) return true;
        std::swap(records_, records);
        std::swap(entries_(), entries);
        return false;
    }
    bool insert(size_t index, Record record) {
        load();
        entries_().insert(entries_().begin() + index, record.toValue());
        records_.insert(records_.begin() + index, std::move(record));
        if (write()) return true;
        entries_().erase(entries_().begin() + index);
        records_.erase(records_.begin() + index);
        return false;
    }
    bool erase(size_t index) {
        load();
        engine::Value removedEntry = std::move(entries_()[index]);
        Record removed = std::move(records_[index]);
        entries_().erase(entries_().begin() + index);
        records_.erase(records_.begin() + index);
        if (write()) return true;
        entries_().insert(entries_().begin() + index, std::move(removedEntry));
        records_.insert(records_.begin() + index, std::move(removed));
        return false;
    }
    std::string path() const { return file_.path(); }

private:
    // The records' dictionaries, kept beside them so that a write converts nothing again.
    engine::ValueVector& entries_() { return root_.asValueMap().begin()->second.asValueVector(); }

    void load() {
        std::string path = file_.path();
        if (path == loadedPath_) return;
        loadedPath_ = std::move(path);
        records_.clear();
        entries_().clear();
        for (engine::Value& entry : file_.read()) {
            auto record = Record::fromValue(entry);
            if (!record) continue;
            entries_().push_back(record->toValue());
            records_.push_back(std::move(*record));
        }
        exists_ = file_.exists();
    }
    bool write() {
        if (!engine::Plist::writeFile(loadedPath_, root_)) return false;
        exists_ = true;
        return true;
    }

    StoredList file_;
    std::string loadedPath_;
    List records_;
    engine::Value root_;  // {rootKey: entries}
    bool exists_ = false;
};
