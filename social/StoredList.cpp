#include "social/StoredList.h"

#include "engine/FileUtils.h"
#include "engine/Plist.h"

StoredList::StoredList(std::string fileName, std::string rootKey)
    : fileName_(std::move(fileName)), rootKey_(std::move(rootKey)) {}

std::string StoredList::path() const { return engine::FileUtils::getInstance()->getWritablePath() + fileName_; }

bool StoredList::exists() const { return engine::FileUtils::getInstance()->isFileExist(path()); }

engine::ValueVector StoredList::read() const {
    const std::string file = path();
    engine::ValueMap root = engine::Plist::loadMap(file);
    auto items = root.find(rootKey_);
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
    root[rootKey_] = engine::Value(std::move(items));
    return engine::Plist::writeFile(path(), engine::Value(root));
}
