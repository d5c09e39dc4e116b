/*
 * Writes values as plist XML, reads them back and compares, then tries text from elsewhere, broken
 * text and nesting at the depth limit. Parsing reports failure and leaves the caller's value
 * alone, while loadMap returns an empty map for a file it can't use and renames that file. The
 * file tests work in a temporary folder, whose listing shows what was renamed or left behind.
 */
#include "engine/storage/Plist.h"

#include <string>

#include "EngineTestSupport.h"
#include "engine/storage/FileUtils.h"

using namespace engine;

namespace {

// Covers booleans, negative, wide and fractional numbers, markup characters, empty text, text
// outside ASCII, and empty containers inside a list. The score 9876543210 doesn't fit in 32 bits,
// so a reader that narrows integers fails the comparison.
Value sampleDocument() {
    ValueMap friendEntry{{"id", Value("1234")}, {"score", Value(int64_t(9876543210))}, {"name", Value("Zoë 😀")}};
    ValueMap root{
        {"flag", Value(true)},
        {"off", Value(false)},
        {"count", Value(-42)},
        {"ratio", Value(0.125)},
        {"text", Value("a <b> & \"c\"")},
        {"empty", Value("")},
        {"list", Value(ValueVector{Value(1), Value("two"), Value(ValueVector{}), Value(ValueMap{})})},
        {"friend", Value(friendEntry)},
    };
    return Value(root);
}

TEST(Plist, WrittenThenReadBackIsEqual) {
    enginetest::TempFolder folder;
    std::string path = folder.path() + "doc.plist";
    ASSERT_TRUE(Plist::writeFile(path, sampleDocument()));
    Value read;
    ASSERT_EQ(Plist::readFile(path, read), Plist::ReadResult::Ok);
    EXPECT_EQ(read, sampleDocument());
    EXPECT_EQ(Plist::loadMap(path), sampleDocument().asValueMap());
}

TEST(Plist, ReadsAPlistWrittenByAnotherTool) {
    // As written by common plist editors: doctype, tabs, a date and data.
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>frames</key>
	<dict>
		<key>back.png</key>
		<dict>
			<key>frame</key>
			<string>{{2,4},{60,58}}</string>
			<key>rotated</key>
			<false/>
		</dict>
	</dict>
	<key>level</key>
	<integer>7</integer>
	<key>scale</key>
	<real>2.5</real>
	<key>when</key>
	<date>2001-01-01T00:01:00Z</date>
	<key>blob</key>
	<data>aGk=</data>
</dict>
</plist>
)";
    Value value;
    ASSERT_TRUE(Plist::parse(xml, value));
    const ValueMap& root = value.asValueMap();
    EXPECT_EQ(root.at("frames").asValueMap().at("back.png").asValueMap().at("frame").asString(), "{{2,4},{60,58}}");
    EXPECT_EQ(root.at("frames").asValueMap().at("back.png").asValueMap().at("rotated"), Value(false));
    EXPECT_EQ(root.at("level").asInt(), 7);
    EXPECT_EQ(root.at("scale").asDouble(), 2.5);
    // A date is read as seconds since 1970: 2001-01-01T00:00:00Z is 978307200, and the minute in
    // the text adds 60.
    EXPECT_EQ(root.at("when").asDouble(), 978307260.0);
    // Data is read as its decoded bytes in a string; "aGk=" is base64 for "hi".
    EXPECT_EQ(root.at("blob").asString(), "hi");
}

TEST(Plist, RefusesWhatIsNotAPlist) {
    std::string deep;
    // The tags balance, so it is the depth alone that has to be refused, and without running out
    // of stack.
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    for (int i = 0; i < 100000; ++i) deep += "</array>";
    const std::string cases[] = {
        "",
        "not a plist",
        "<?xml version=\"1.0\"?><plist><dict><key>a</key>",
        "bplist00\x01\x02garbage",
        "<plist version=\"1.0\">" + deep + "</plist>",
    };
    for (const std::string& text : cases) {
        // Starts from 7 rather than null, so that a parser which clears or partly fills its output
        // before failing is noticed.
        Value value(7);
        EXPECT_FALSE(Plist::parse(text, value)) << text.substr(0, 60);
        EXPECT_EQ(value, Value(7)) << "left untouched";
    }
}

TEST(Plist, NestingUpToTheLimitIsRead) {
    Value value;
    // The first round finds a null value and wraps 1; later rounds wrap the list made so far,
    // which gives exactly kMaxDepth lists around the number.
    for (int i = 0; i < Plist::kMaxDepth; ++i) value = Value(ValueVector{value.isNull() ? Value(1) : value});
    Value read;
    ASSERT_TRUE(Plist::parse(Plist::toXml(value), read));
    EXPECT_EQ(read, value);
}

TEST(Plist, UnreadableOwnFileIsMovedAsideAndReadsEmpty) {
    enginetest::TempFolder folder;
    std::string path = folder.path() + "messages.plist";
    EXPECT_TRUE(Plist::loadMap(path).empty()) << "missing";
    // A missing file is no error, and looking for it must not create anything in the folder.
    EXPECT_TRUE(folder.list().empty());

    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "<plist><dict><key>x</key><integ"));
    EXPECT_TRUE(Plist::loadMap(path).empty());
    // This file is well formed, but its root is a list, which loadMap can't return as a map, so it
    // is moved aside like a broken one.
    ASSERT_TRUE(Plist::writeFile(path, Value(ValueVector{Value(1)})));
    EXPECT_TRUE(Plist::loadMap(path).empty()) << "a list where a dictionary belongs";
    // The second file gets a numbered name because the first already took ".corrupt"; neither
    // overwrites the other.
    EXPECT_EQ(folder.list(), (std::vector<std::string>{"messages.plist.corrupt", "messages.plist.corrupt-2"}));
    std::string kept;
    ASSERT_TRUE(FileUtils::readFile(path + ".corrupt", kept));
    EXPECT_EQ(kept, "<plist><dict><key>x</key><integ");
}

}  // namespace
