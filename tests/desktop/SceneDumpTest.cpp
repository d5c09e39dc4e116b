/*
 * Builds a small node tree whose names, positions, scales and text are awkward to write as JSON,
 * dumps it and parses the text back. The dump must parse under strict encoding checks, give null
 * for numbers JSON cannot hold, and keep the root's name byte for byte. The three odd nodes and
 * the label are read back by index, in the order they were added.
 */
#include "desktop/SceneDump.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <string>

#include "engine/storage/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/nodes/Node.h"
#include "engine/base/RefPtr.h"

TEST(SceneDump, StaysValidJsonWhateverTheNodesHold) {
    engine::FileUtils::getInstance()->setAssetRoot(PICTORIA_RESOURCES);
    engine::RefPtr<engine::Node> root(engine::Node::create());
    // The length is given as 27 bytes before the nul is appended; with the nul and " end" the name
    // is 32 bytes long.
    root->setName(std::string("quote \" slash \\ bell \x07 nul ", 27) + '\0' + " end");
    struct Odd {
        const char* name;
        engine::Vec2 position;
        float scale;
    };
    // The last entry overflows only when multiplied: a width of 10 at scale 1e38 is 1e39, and a
    // float ends near 3.4e38.
    const Odd odd[] = {
        {"nan", {std::nanf(""), 10}, 1},
        {"infinite", {INFINITY, -INFINITY}, 1},
        {"huge", {0, 0}, 1e38f},
    };
    for (const Odd& o : odd) {
        engine::Node* child = engine::Node::create();
        child->setName(o.name);
        child->setContentSize(engine::Size(10, 10));
        child->setPosition(o.position);
        child->setScale(o.scale);
        root->addChild(child);
    }
    engine::Label* label = engine::Label::createWithTTF("tab\tbad \xff\xfe utf-8 \xe2\x82 cut", "fonts/Gotham-Rounded-Bold.ttf", 20);
    ASSERT_NE(label, nullptr);
    label->setName("label");
    root->addChild(label);

    const std::string json = SceneDump::toJsonText(*root);
    rapidjson::Document document;
    // Without this flag the parser would let malformed UTF-8 through.
    document.Parse<rapidjson::kParseValidateEncodingFlag>(json.c_str(), json.size());
    ASSERT_FALSE(document.HasParseError())
        << rapidjson::GetParseError_En(document.GetParseError()) << " at " << document.GetErrorOffset() << ": " << json;
    // The length is passed because the name holds a nul, where a plain C string would end.
    EXPECT_EQ(std::string(document["name"].GetString(), document["name"].GetStringLength()), root->getName());
    const auto& children = document["children"].GetArray();
    ASSERT_EQ(children.Size(), 4u);
    EXPECT_TRUE(children[0]["rect"][0].IsNull()) << "a coordinate that is not a number";
    EXPECT_TRUE(children[1]["rect"][0].IsNull());
    EXPECT_TRUE(children[2]["rect"][2].IsNull()) << "a width past the float range";
    for (const auto& rect : {children[0]["rect"].GetArray(), children[1]["rect"].GetArray()}) {
        for (const auto& v : rect) EXPECT_TRUE(v.IsNull() || std::isfinite(v.GetDouble()));
    }
    const std::string text = children[3]["text"].GetString();
    EXPECT_EQ(text.substr(0, 4), "tab\t");
    EXPECT_NE(text.find("\xEF\xBF\xBD"), std::string::npos) << "malformed bytes read as U+FFFD";
}
