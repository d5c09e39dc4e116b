/*
 * Stores one value of a changeable type: the tag _type says which storage member is current, and
 * the conversions switch on it, giving zero, false or empty when nothing fits. Vectors and maps
 * sit behind owning pointers, so a copy is deep while a move only hands the pointers over. Tag and
 * pointers must agree: a Vector or Map tag implies a non-null pointer, which comparison and the
 * mutable container accessors dereference without checking.
 */
#include "engine/base/Value.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine {

Value::Value() = default;
Value::Value(bool v) : _type(Type::Bool), _bool(v) {}
Value::Value(int v) : _type(Type::Integer), _int(v) {}
Value::Value(int64_t v) : _type(Type::Integer), _int(v) {}
Value::Value(double v) : _type(Type::Double), _double(v) {}
Value::Value(float v) : _type(Type::Double), _double(v) {}
// A null pointer becomes an empty value of type String, not Null.
Value::Value(const char* v) : _type(Type::String), _string(v ? v : "") {}
Value::Value(std::string v) : _type(Type::String), _string(std::move(v)) {}
Value::Value(ValueVector v) : _type(Type::Vector), _vector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : _type(Type::Map), _map(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept
    : _type(other._type),
      _bool(other._bool),
      _int(other._int),
      _double(other._double),
      _string(std::move(other._string)),
      _vector(std::move(other._vector)),
      _map(std::move(other._map)) {
    // The containers have moved out, so a tag left at Vector or Map would make asValueVector() or
    // asValueMap() dereference a null pointer.
    other._type = Type::Null;
}
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The copy is complete before anything here changes, so a value can be assigned one of its
        // own elements, and a failed allocation leaves it as it was.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        _type = other._type;
        _bool = other._bool;
        _int = other._int;
        _double = other._double;
        _string = std::move(other._string);
        _vector = std::move(other._vector);
        _map = std::move(other._map);
        other._type = Type::Null;
    }
    return *this;
}

void Value::reset() {
    _type = Type::Null;
    _string.clear();
    _vector.reset();
    _map.reset();
}

// Expects a newly constructed target, as in the copy constructor: a container that is null in
// other is skipped, so one already held here would stay.
void Value::copyFrom(const Value& other) {
    _type = other._type;
    _bool = other._bool;
    _int = other._int;
    _double = other._double;
    _string = other._string;
    if (other._vector) _vector = std::make_unique<ValueVector>(*other._vector);
    if (other._map) _map = std::make_unique<ValueMap>(*other._map);
}

bool Value::asBool() const {
    switch (_type) {
        case Type::Bool: return _bool;
        case Type::Integer: return _int != 0;
        case Type::Double: return _double != 0;
        // Only these exact spellings are true: "True" and "2" give false, although Integer 2 gives
        // true.
        case Type::String: return _string == "true" || _string == "1" || _string == "YES";
        default: return false;
    }
}

int64_t Value::asInt64() const {
    switch (_type) {
        case Type::Bool: return _bool ? 1 : 0;
        case Type::Integer: return _int;
        case Type::Double:
            if (!std::isfinite(_double)) return 0;
            // Casting a double outside the int64_t range is undefined, so both limits lie just
            // inside 2^63 (about 9.223e18) and larger magnitudes saturate.
            if (_double >= 9.2e18) return INT64_MAX;
            if (_double <= -9.2e18) return INT64_MIN;
            return static_cast<int64_t>(_double);
        // Reads the leading number only: "12px" gives 12, and text that starts with no number
        // gives 0.
        case Type::String: return std::strtoll(_string.c_str(), nullptr, 10);
        default: return 0;
    }
}

int Value::asInt() const {
    int64_t v = asInt64();
    // Saturates instead of wrapping: 3000000000 gives 2147483647.
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

double Value::asDouble() const {
    switch (_type) {
        case Type::Bool: return _bool ? 1 : 0;
        case Type::Integer: return static_cast<double>(_int);
        case Type::Double: return _double;
        case Type::String: return std::strtod(_string.c_str(), nullptr);
        default: return 0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

std::string Value::asString() const {
    switch (_type) {
        case Type::Bool: return _bool ? "true" : "false";
        case Type::Integer: return std::to_string(_int);
        case Type::Double: {
            std::ostringstream out;
            // Seventeen significant digits let the text be read back as the same double, at the
            // price of length: 0.1 becomes 0.10000000000000001.
            out.precision(17);
            out << _double;
            return out.str();
        }
        case Type::String: return _string;
        default: return "";
    }
}

const std::string& Value::stringRef() const {
    static const std::string empty;
    // Unlike asString() this converts nothing: Integer 5 gives the shared empty string.
    return _type == Type::String ? _string : empty;
}

const ValueVector& Value::asValueVector() const {
    static const ValueVector empty;
    return _vector ? *_vector : empty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return _map ? *_map : empty;
}

ValueVector& Value::asValueVector() {
    // Write access changes the type: whatever else was held, a string for instance, is dropped for
    // a new empty vector.
    if (_type != Type::Vector) {
        reset();
        _type = Type::Vector;
        _vector = std::make_unique<ValueVector>();
    }
    return *_vector;
}

ValueMap& Value::asValueMap() {
    if (_type != Type::Map) {
        reset();
        _type = Type::Map;
        _map = std::make_unique<ValueMap>();
    }
    return *_map;
}

bool Value::operator==(const Value& o) const {
    // Types are not converted for comparison, so Integer 1 and Double 1.0 differ.
    if (_type != o._type) return false;
    switch (_type) {
        case Type::Null: return true;
        case Type::Bool: return _bool == o._bool;
        case Type::Integer: return _int == o._int;
        case Type::Double: return _double == o._double;
        case Type::String: return _string == o._string;
        case Type::Vector: return *_vector == *o._vector;
        case Type::Map: return *_map == *o._map;
    }
    return false;
}

}  // namespace engine
