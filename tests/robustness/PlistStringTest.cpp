// A stored file whose string holds a NUL byte is read, up to that byte, instead of aborting
// the process as libplist's copying getter does.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Plist.h"

namespace {

TEST(PlistString, WithANulByteEndsThere) {
    engine::Value root;
    using namespace std::string_literals;
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>messages</key><array>"
        "<string>a\0b</string></array></dict></plist>"s;
    ASSERT_TRUE(engine::Plist::parse(xml, root));
    EXPECT_EQ(root.asValueMap().at("messages").asValueVector().at(0).asString(), "a");
}

}  // namespace
