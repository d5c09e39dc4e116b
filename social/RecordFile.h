#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Plist.h"
#include "engine/base/Value.h"
#include "social/StoredList.h"

// The one reader and writer of a social list file. The list is read on first use (entries
// that are no record are left out) and then kept in memory; every change writes the file
// once, whole, from memory. A change whose write fails stays in memory and its content waits
// in StoredFiles, which writes it again once writes work, so nothing arrived is lost to a
// full disk. Changing the writable folder reads the new folder's file.
// `Record` has `toValue()` and `static std::optional<Record> fromValue(const engine::Value&)`.
template <typename Record, typename List = std::vector<Record>>
class RecordFile {
public:
    RecordFile(std::string fileName, std::string rootKey)
        : _file(std::move(fileName), rootKey), _root(engine::ValueMap{{std::move(rootKey), engine::ValueVector()}}) {}

    // False while the file is missing (or was moved aside as unreadable).
    bool exists() {
        load();
        return _exists;
    }
    const List& records() {
        load();
        return _records;
    }
    // Each of these changes the list and writes the file once.
    void replace(List records) {
        load();
        engine::ValueVector entries;
        entries.reserve(records.size());
        for (const Record& record : records) entries.push_back(record.toValue());
        _records = std::move(records);
        _entries() = std::move(entries);
        write();
    }
    void insert(size_t index, Record record) {
        load();
        _entries().insert(_entries().begin() + index, record.toValue());
        _records.insert(_records.begin() + index, std::move(record));
        write();
    }
    void erase(size_t index) {
        load();
        _entries().erase(_entries().begin() + index);
        _records.erase(_records.begin() + index);
        write();
    }
    std::string path() const { return _file.path(); }

private:
    // The records' dictionaries, kept beside them so that a write converts nothing again.
    engine::ValueVector& _entries() { return _root.asValueMap().begin()->second.asValueVector(); }

    void load() {
        std::string path = _file.path();
        if (path == _loadedPath) return;
        _loadedPath = std::move(path);
        _records.clear();
        _entries().clear();
        for (engine::Value& entry : _file.read()) {
            auto record = Record::fromValue(entry);
            if (!record) continue;
            _entries().push_back(record->toValue());
            _records.push_back(std::move(*record));
        }
        _exists = _file.exists();
    }
    void write() {
        engine::Plist::writeFile(_loadedPath, _root);
        _exists = true;
    }

    StoredList _file;
    std::string _loadedPath;
    List _records;
    engine::Value _root;  // {rootKey: entries}
    bool _exists = false;
};
