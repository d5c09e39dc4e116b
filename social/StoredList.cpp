/*
 * Moves one array between memory and its file, under _rootKey in the root dictionary. Reading,
 * writing and the existence check all go through path(), which asks for the writable folder on
 * each call and so follows a change of folder.
 */
#include "social/StoredList.h"

#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"

StoredList::StoredList(std::string fileName, std::string rootKey)
    : _fileName(std::move(fileName)), _rootKey(std::move(rootKey)) {}

std::string StoredList::path() const { return engine::FileUtils::getInstance()->getWritablePath() + _fileName; }

bool StoredList::exists() const { return engine::FileUtils::getInstance()->isFileExist(path()); }

engine::ValueVector StoredList::read() const {
    const std::string file = path();
    engine::ValueMap root = engine::Plist::loadMap(file);
    auto items = root.find(_rootKey);
    // A dictionary without the key reads as an empty list and its file stays in place; only a
    // value of another type is moved aside below.
    if (items == root.end()) return {};
    if (items->second.getType() != engine::Value::Type::Vector) {
        // Something else stands where the list belongs: keep the file rather than let the
        // next write replace it.
        engine::FileUtils::moveAside(file);
        return {};
    }
    return items->second.asValueVector();
}

bool StoredList::write(engine::ValueVector items) const {
    engine::ValueMap root;
    root[_rootKey] = engine::Value(std::move(items));
    return engine::Plist::writeFile(path(), engine::Value(root));
}
