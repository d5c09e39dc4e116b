#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// A property-list value: nothing, a bool, an integer, a real, a string, a list or a
// dictionary. The as...() readers convert where it makes sense (numbers and numeric strings
// between each other) and give the type's empty value otherwise.
class Value {
public:
    enum class Type { Null, Bool, Integer, Double, String, Vector, Map };

    Value();
    Value(bool v);
    Value(int v);
    Value(int64_t v);
    Value(double v);
    Value(float v);
    Value(const char* v);
    Value(std::string v);
    Value(ValueVector v);
    Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::Null; }

    bool asBool() const;
    int asInt() const;
    int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    // The string itself, without a copy; an empty one for other types.
    const std::string& stringRef() const;
    // The list / dictionary itself; an empty one for other types.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    // Mutable access; turns a value of another type into an empty list / dictionary first.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    // Same type and equal content (an integer 1 and a real 1.0 differ).
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    void reset();
    void copyFrom(const Value& other);

    Type _type = Type::Null;
    bool _bool = false;
    int64_t _int = 0;
    double _double = 0;
    std::string _string;
    std::unique_ptr<ValueVector> _vector;
    std::unique_ptr<ValueMap> _map;
};

}  // namespace engine
