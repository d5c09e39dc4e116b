/*
 * Pins down how Value converts between its types, clamps numbers that are too large, and copies
 * and compares. In the cases here, a value that has no reading as the requested type gives false,
 * 0 or empty text instead of an error.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Value, ConvertsBetweenScalarTypes) {
    struct Case {
        Value value;
        bool asBool;
        int asInt;
        double asDouble;
        const char* asString;
    };
    // The conversions of text are independent: "12" is the number 12 yet false, and "true" is true
    // yet 0.
    const Case cases[] = {
        {Value(), false, 0, 0, ""},
        {Value(true), true, 1, 1, "true"},
        {Value(-7), true, -7, -7, "-7"},
        {Value(2.75), true, 2, 2.75, "2.75"},
        {Value("12"), false, 12, 12, "12"},
        {Value("true"), true, 0, 0, "true"},
        {Value("abc"), false, 0, 0, "abc"},
        {Value(ValueVector{Value(1)}), false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
    // Cutting 2^40 down to its low 32 bits would give 0.
    EXPECT_EQ(Value(int64_t(1) << 40).asInt(), INT32_MAX) << "clamped, not wrapped";
    EXPECT_EQ(Value(1e300).asInt64(), INT64_MAX);
}

TEST(Value, CopiesAreDeepAndCompareByContent) {
    Value original(ValueMap{{"list", Value(ValueVector{Value(1), Value("a")})}});
    Value copy = original;
    // If the copy shared its list with the original, this element would show up in both.
    copy.asValueMap()["list"].asValueVector().push_back(Value(2.5));
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 2u);
    EXPECT_NE(copy, original);
    copy.asValueMap()["list"].asValueVector().pop_back();
    EXPECT_EQ(copy, original);
    EXPECT_NE(Value(1), Value(1.0)) << "types differ";

    Value scalar(3);
    // The 3 is dropped and an empty list takes its place, so the pushed 4 is the sole element.
    scalar.asValueVector().push_back(Value(4));
    EXPECT_EQ(scalar, Value(ValueVector{Value(4)})) << "mutable access turns it into a list";
    EXPECT_TRUE(Value(5).asValueMap().empty());
}

}  // namespace
