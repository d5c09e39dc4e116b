#include "engine/storage/Settings.h"

#include <cmath>
#include <cstdlib>

#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"

namespace engine {

Settings* Settings::getInstance() {
    static Settings* instance = new Settings;
    return instance;
}

std::string Settings::getFilePath() const { return FileUtils::getInstance()->getWritablePath() + kFileName; }

void Settings::ensureLoaded() const {
    if (_loaded) return;
    _loaded = true;
    _values = Plist::loadMap(getFilePath());
}

void Settings::reload() {
    _loaded = false;
    _values.clear();
    ensureLoaded();
}

const Value* Settings::find(const std::string& key) const {
    ensureLoaded();
    if (auto run = _runValues.find(key); run != _runValues.end()) return &run->second;
    auto it = _values.find(key);
    if (it == _values.end()) return nullptr;
    Value::Type type = it->second.getType();
    // Lists and dictionaries are not values of this store.
    if (type == Value::Type::Null || type == Value::Type::Vector || type == Value::Type::Map) return nullptr;
    return &it->second;
}

bool Settings::getBool(const std::string& key, bool defaultValue) const {
    const Value* v = find(key);
    return v ? v->asBool() : defaultValue;
}

int Settings::getInt(const std::string& key, int defaultValue) const {
    const Value* v = find(key);
    return v ? v->asInt() : defaultValue;
}

int64_t Settings::getInt64(const std::string& key, int64_t defaultValue) const {
    const Value* v = find(key);
    return v ? v->asInt64() : defaultValue;
}

float Settings::getFloat(const std::string& key, float defaultValue) const {
    const Value* v = find(key);
    return v ? v->asFloat() : defaultValue;
}

double Settings::getDouble(const std::string& key, double defaultValue) const {
    const Value* v = find(key);
    return v ? v->asDouble() : defaultValue;
}

std::string Settings::getString(const std::string& key, const std::string& defaultValue) const {
    const Value* v = find(key);
    return v ? v->asString() : defaultValue;
}

std::optional<double> Settings::getNumber(const std::string& key) const {
    const Value* v = find(key);
    if (!v) return std::nullopt;
    double number = 0;
    switch (v->getType()) {
        case Value::Type::Integer: return static_cast<double>(v->asInt64());
        case Value::Type::Double: number = v->asDouble(); break;
        case Value::Type::String: {
            const std::string& text = v->asString();
            char* end = nullptr;
            number = std::strtod(text.c_str(), &end);
            if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
            break;
        }
        default: return std::nullopt;
    }
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

void Settings::setBool(const std::string& key, bool value) {
    ensureLoaded();
    _values[key] = Value(value);
}

void Settings::setInt(const std::string& key, int value) {
    ensureLoaded();
    _values[key] = Value(value);
}

void Settings::setInt64(const std::string& key, int64_t value) {
    ensureLoaded();
    _values[key] = Value(value);
}

void Settings::setFloat(const std::string& key, float value) {
    ensureLoaded();
    _values[key] = Value(value);
}

void Settings::setDouble(const std::string& key, double value) {
    ensureLoaded();
    _values[key] = Value(value);
}

void Settings::setString(const std::string& key, const std::string& value) {
    ensureLoaded();
    _values[key] = Value(value);
}

void Settings::setStringForRun(const std::string& key, const std::string& value) { _runValues[key] = Value(value); }

void Settings::clearRunValues() { _runValues.clear(); }

bool Settings::hasKey(const std::string& key) const { return find(key) != nullptr; }

void Settings::removeKey(const std::string& key) {
    ensureLoaded();
    _values.erase(key);
}

const ValueMap& Settings::getAll() const {
    ensureLoaded();
    return _values;
}

bool Settings::flush() {
    ensureLoaded();
    std::string folder = FileUtils::getInstance()->getWritablePath();
    FileUtils::createDirectory(folder);
    return Plist::writeFile(getFilePath(), Value(_values));
}

}  // namespace engine
