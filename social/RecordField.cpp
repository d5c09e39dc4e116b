/*
 * Looks up a dictionary key by reference, without inserting it.
 */
#include "social/RecordField.h"

const engine::Value& recordField(const engine::ValueMap& entry, const char* key) {
    // Static, because the caller receives a reference that must outlive this call.
    static const engine::Value missing;
    auto found = entry.find(key);
    return found == entry.end() ? missing : found->second;
}
