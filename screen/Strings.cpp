#include "screen/Strings.h"

#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/base/Value.h"

const char* Strings::text(const char* key) { return shared().find(key); }

Strings& Strings::shared() {
    static Strings* table = new Strings();  // never destroyed: its texts are handed out for good
    // A table asked for before the assets were found tries again next time.
    if (!table->_loaded) table->_loaded = table->load();
    return *table;
}

bool Strings::load(const std::string& file) {
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(file);
    engine::Value strings;
    if (path.empty() || engine::Plist::readFile(path, strings) != engine::Plist::ReadResult::Ok) return false;
    for (const auto& [key, text] : strings.asValueMap()) _texts.emplace(key, text.asString());
    return true;
}

const char* Strings::find(const char* key) const {
    const auto found = _texts.find(key ? key : "");
    return found == _texts.end() ? "" : found->second.c_str();
}
