#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Value.h"

namespace engine {

// The key-value store: typed values under string keys, kept in memory and written as one
// XML property list, "settings.plist" in the writable folder, by flush(). Reading a key that
// is missing (or of an unconvertible type) gives the default passed in. The file is read on
// first use; a file that cannot be parsed is moved aside and its previous version read (see
// Plist::loadMap). Main thread only.
//
// One player action is one commit: a Transaction held over the action turns every flush()
// inside it into one write of the whole store when the outermost Transaction ends.
class Settings {
public:
    // Changes made while it lives reach the file together, in one atomic write when the
    // outermost one ends (if anything changed or was flushed), or not at all.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };

    static Settings* getInstance();
    static constexpr const char* kFileName = "settings.plist";

    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    int64_t getInt64(const std::string& key, int64_t defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0) const;
    double getDouble(const std::string& key, double defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    // The number stored under the key: an integer, a finite real, or a text that is wholly one.
    // Nothing when the key is missing or holds anything else (a word, true or false, NaN).
    std::optional<double> getNumber(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setInt64(const std::string& key, int64_t value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    // A value for this run only: reads of the key see it instead of what is stored, while the
    // stored value, getAll() and the file never do (addresses of a server that lives as long
    // as the process). Kept until the process ends or clearRunValues().
    void setStringForRun(const std::string& key, const std::string& value);
    void clearRunValues();

    bool hasKey(const std::string& key) const;
    void removeKey(const std::string& key);
    // Every key and its value, for inspection.
    const ValueMap& getAll() const;

    // Writes the whole store atomically and durably (StoredFiles::write); false when the write
    // failed: the file then still holds the previous flush and this one is retried later.
    // Inside a Transaction it only asks for the write at the Transaction's end, and is true.
    bool flush();
    // Drops what is in memory and reads the file again from the current writable folder
    // (after FileUtils::setWritablePath, and in tests).
    void reload();
    std::string getFilePath() const;

private:
    Settings() = default;
    void ensureLoaded() const;
    const Value* find(const std::string& key) const;
    void set(const std::string& key, Value value);
    bool write();

    mutable bool _loaded = false;
    mutable ValueMap _values;
    ValueMap _runValues;
    int _openTransactions = 0;
    bool _changed = false;  // since the last write
    bool _flushAsked = false;  // inside the open Transaction
};

}  // namespace engine
