/*
 * Keeps key-value settings in memory, backed by one plist file in the writable folder that is read
 * on first use. Reads go through find(), which puts values set for this run ahead of stored ones,
 * and the typed getters fall back to the caller's default. Stored-value setters change memory
 * only; the disk is reached through flush() or when the last open Transaction ends. Both end in
 * write(), which saves the whole map.
 */
#include "engine/storage/Settings.h"

#include <cmath>
#include <cstdlib>
#include <utility>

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
    // Set before the read, so the file is read at most once until reload() clears the flag.
    _loaded = true;
    _values = Plist::loadMap(getFilePath());
}

// Drops stored changes not yet written; values set for this run stay.
void Settings::reload() {
    _loaded = false;
    _changed = false;
    _values.clear();
    ensureLoaded();
}

// The result points into one of the maps, so it must not be kept past a removal, reload() or
// clearRunValues().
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
            // The number must reach the end of the text: "12" passes, "12px" stops at the p and
            // gives nothing. Empty text needs its own test, since there the end equals the start.
            if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
            break;
        }
        default: return std::nullopt;
    }
    // strtod also accepts "inf" and "nan", and turns "1e999" into infinity.
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

void Settings::setBool(const std::string& key, bool value) { set(key, Value(value)); }

void Settings::setInt(const std::string& key, int value) { set(key, Value(value)); }

void Settings::setInt64(const std::string& key, int64_t value) { set(key, Value(value)); }

void Settings::setFloat(const std::string& key, float value) { set(key, Value(value)); }

void Settings::setDouble(const std::string& key, double value) { set(key, Value(value)); }

void Settings::setString(const std::string& key, const std::string& value) { set(key, Value(value)); }

void Settings::set(const std::string& key, Value value) {
    ensureLoaded();
    _values[key] = std::move(value);
    _changed = true;
}

// Leaves _values and _changed alone, so the value hides a stored one from the getters but is not
// written to the file.
void Settings::setStringForRun(const std::string& key, const std::string& value) { _runValues[key] = Value(value); }

void Settings::clearRunValues() { _runValues.clear(); }

bool Settings::hasKey(const std::string& key) const { return find(key) != nullptr; }

void Settings::removeKey(const std::string& key) {
    ensureLoaded();
    if (_values.erase(key) > 0) _changed = true;
}

const ValueMap& Settings::getAll() const {
    ensureLoaded();
    return _values;
}

Settings::Transaction::Transaction() { ++getInstance()->_openTransactions; }

Settings::Transaction::~Transaction() {
    Settings* settings = getInstance();
    // Transactions nest: with two open, the inner one's end leaves the count at 1 and writes
    // nothing; the outer one's end writes for both.
    if (--settings->_openTransactions > 0) return;
    const bool due = settings->_changed || settings->_flushAsked;
    settings->_flushAsked = false;
    if (due) settings->write();
}

bool Settings::flush() {
    if (_openTransactions > 0) {
        // Here true means only that the write is put off until the last transaction ends.
        _flushAsked = true;
        return true;
    }
    return write();
}

bool Settings::write() {
    // Without this, a flush before the first read would replace the stored file with an empty map.
    ensureLoaded();
    std::string folder = FileUtils::getInstance()->getWritablePath();
    FileUtils::createDirectory(folder);
    _changed = false;
    return Plist::writeFile(getFilePath(), Value(_values));
}

}  // namespace engine
