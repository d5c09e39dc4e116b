#include "engine/storage/Plist.h"

#include <plist/plist.h>
#include <sys/stat.h>

#include <cstdlib>
#include <limits>
#include <cstring>
#include <memory>

#include "engine/storage/FileUtils.h"
#include "engine/storage/StoredFiles.h"

namespace engine {

namespace {

struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

struct MallocFree {
    void operator()(char* p) const { std::free(p); }
};

// Counts how deep <dict>/<array> elements nest in XML text, without parsing it: libplist
// builds and frees its trees recursively, so a hostile file must be refused before it gets
// there. Overcounts on tags inside comments, which only makes it stricter.
bool xmlNestsTooDeep(std::string_view xml, int limit) {
    int depth = 0;
    for (size_t i = 0; i < xml.size(); ++i) {
        if (xml[i] != '<') continue;
        std::string_view rest = xml.substr(i + 1);
        bool closing = !rest.empty() && rest[0] == '/';
        if (closing) rest.remove_prefix(1);
        bool container = rest.substr(0, 4) == "dict" || rest.substr(0, 5) == "array";
        if (!container) continue;
        size_t end = rest.find('>');
        if (end == std::string_view::npos) return false;
        bool selfClosing = end > 0 && rest[end - 1] == '/';
        if (closing) --depth;
        else if (!selfClosing && ++depth > limit) return true;
    }
    return false;
}

bool toValue(plist_t node, int depth, Value& out) {
    if (depth > Plist::kMaxDepth) return false;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            out = Value(b != 0);
            return true;
        }
        case PLIST_UINT: {
            uint64_t v = 0;
            plist_get_uint_val(node, &v);
            // Stored as 64 bits either way; negative numbers come back through the cast.
            out = Value(static_cast<int64_t>(v));
            return true;
        }
        case PLIST_UID: {
            uint64_t v = 0;
            plist_get_uid_val(node, &v);
            out = Value(static_cast<int64_t>(v));
            return true;
        }
        case PLIST_REAL: {
            double v = 0;
            plist_get_real_val(node, &v);
            out = Value(v);
            return true;
        }
        case PLIST_DATE: {
            int32_t sec = 0, usec = 0;
            plist_get_date_val(node, &sec, &usec);
            // Plist dates count from 2001-01-01.
            out = Value(978307200.0 + sec + usec / 1e6);
            return true;
        }
        case PLIST_STRING: {
            // By pointer: libplist's copying getter aborts on a string that holds a NUL byte.
            // Such a string ends at its first NUL, as the parser keeps nothing after it.
            uint64_t length = 0;
            const char* text = plist_get_string_ptr(node, &length);
            out = Value(text ? std::string(text, strnlen(text, static_cast<size_t>(length))) : std::string());
            return true;
        }
        case PLIST_KEY: {
            char* text = nullptr;
            plist_get_key_val(node, &text);
            std::unique_ptr<char, MallocFree> owned(text);
            out = Value(std::string(text ? text : ""));
            return true;
        }
        case PLIST_DATA: {
            char* bytes = nullptr;
            uint64_t length = 0;
            plist_get_data_val(node, &bytes, &length);
            std::unique_ptr<char, MallocFree> owned(bytes);
            out = Value(std::string(bytes ? bytes : "", bytes ? length : 0));
            return true;
        }
        case PLIST_ARRAY: {
            ValueVector items;
            uint32_t count = plist_array_get_size(node);
            items.reserve(count);
            for (uint32_t i = 0; i < count; ++i) {
                Value item;
                if (!toValue(plist_array_get_item(node, i), depth + 1, item)) return false;
                items.push_back(std::move(item));
            }
            out = Value(std::move(items));
            return true;
        }
        case PLIST_DICT: {
            ValueMap entries;
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(node, &it);
            bool ok = true;
            while (ok) {
                char* key = nullptr;
                plist_t item = nullptr;
                plist_dict_next_item(node, it, &key, &item);
                std::unique_ptr<char, MallocFree> ownedKey(key);
                if (!item) break;
                Value value;
                ok = toValue(item, depth + 1, value);
                if (ok) entries[key ? key : ""] = std::move(value);
            }
            std::free(it);
            if (!ok) return false;
            out = Value(std::move(entries));
            return true;
        }
        default:
            return false;
    }
}

plist_t fromValue(const Value& value, int depth) {
    if (depth > Plist::kMaxDepth) return nullptr;
    switch (value.getType()) {
        case Value::Type::Null: return nullptr;
        case Value::Type::Bool: return plist_new_bool(value.asBool() ? 1 : 0);
        case Value::Type::Integer: return plist_new_uint(static_cast<uint64_t>(value.asInt64()));
        case Value::Type::Double: return plist_new_real(value.asDouble());
        case Value::Type::String: return plist_new_string(value.stringRef().c_str());
        case Value::Type::Vector: {
            plist_t array = plist_new_array();
            for (const Value& item : value.asValueVector())
                if (plist_t node = fromValue(item, depth + 1)) plist_array_append_item(array, node);
            return array;
        }
        case Value::Type::Map: {
            plist_t dict = plist_new_dict();
            for (const auto& [key, item] : value.asValueMap())
                if (plist_t node = fromValue(item, depth + 1)) plist_dict_set_item(dict, key.c_str(), node);
            return dict;
        }
    }
    return nullptr;
}

}  // namespace

bool Plist::parse(std::string_view data, Value& out) {
    if (data.empty() || data.size() > std::numeric_limits<uint32_t>::max()) return false;
    // Binary plists are refused: their nesting cannot be bounded before libplist recurses.
    if (plist_is_binary(data.data(), static_cast<uint32_t>(data.size()))) return false;
    if (xmlNestsTooDeep(data, kMaxDepth)) return false;
    plist_t root = nullptr;
    plist_from_xml(data.data(), static_cast<uint32_t>(data.size()), &root);
    if (!root) return false;
    PlistPtr owned(root);
    Value value;
    if (!toValue(root, 0, value)) return false;
    out = std::move(value);
    return true;
}

namespace {

// The XML form of a value as libplist allocates it (null when it made none).
std::unique_ptr<char, MallocFree> xmlOf(const Value& value, uint32_t& length) {
    PlistPtr root(fromValue(value, 0));
    if (!root) root.reset(plist_new_dict());
    char* xml = nullptr;
    length = 0;
    plist_to_xml(root.get(), &xml, &length);
    return std::unique_ptr<char, MallocFree>(xml);
}

}  // namespace

std::string Plist::toXml(const Value& value) {
    uint32_t length = 0;
    auto xml = xmlOf(value, length);
    return xml ? std::string(xml.get(), length) : std::string();
}

Plist::ReadResult Plist::readFile(const std::string& path, Value& out) {
    std::string data;
    if (!FileUtils::readFile(path, data)) return ReadResult::Missing;
    return parse(data, out) ? ReadResult::Ok : ReadResult::Corrupt;
}

bool Plist::writeFile(const std::string& path, const Value& value) {
    uint32_t length = 0;
    auto xml = xmlOf(value, length);
    return xml && length > 0 && StoredFiles::write(path, std::string(xml.get(), length));
}

namespace {

// A file of the game's own as a value of the expected type: Ok, Missing (nothing at the path)
// or Corrupt (unparsable, of another type, or not a regular file at all); `data` gets its bytes.
Plist::ReadResult readOwn(const std::string& path, Value::Type expected, std::string& data, Value& out) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return Plist::ReadResult::Missing;
    if (!S_ISREG(info.st_mode) || !FileUtils::readFile(path, data)) return Plist::ReadResult::Corrupt;
    if (!Plist::parse(data, out) || out.getType() != expected) return Plist::ReadResult::Corrupt;
    return Plist::ReadResult::Ok;
}

Value loadOwnFile(const std::string& path, Value::Type expected) {
    FileUtils::removeStaleTemporaries(path);
    std::string data;
    Value value;
    const Plist::ReadResult current = readOwn(path, expected, data, value);
    if (current == Plist::ReadResult::Ok) return value;
    if (current == Plist::ReadResult::Missing) return Value();
    // Kept for inspection; the path is free for the next write.
    FileUtils::moveAside(path);
    // The last good content: at most the last change is lost. It is put back in place, so the
    // file and what the game reads agree again.
    if (readOwn(FileUtils::previousVersionOf(path), expected, data, value) == Plist::ReadResult::Ok) {
        FileUtils::writeFileAtomically(path, data);
        return value;
    }
    StoredFiles::reportUnreadable(path);
    return Value();
}

}  // namespace

ValueMap Plist::loadMap(const std::string& path) {
    Value value = loadOwnFile(path, Value::Type::Map);
    return value.getType() == Value::Type::Map ? std::move(value.asValueMap()) : ValueMap();
}

ValueVector Plist::loadVector(const std::string& path) {
    Value value = loadOwnFile(path, Value::Type::Vector);
    return value.getType() == Value::Type::Vector ? std::move(value.asValueVector()) : ValueVector();
}

}  // namespace engine
