/*
 * Checks how a player or card id becomes the name of its avatar file. Plain ids are used as they
 * are, while others turn into an equals sign followed by the hex of their bytes, so that no id
 * leads out of the folder and no two of these share a file.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "social/AvatarFiles.h"

namespace {

TEST(AvatarFiles, PlainIdsKeepTheirOwnName) {
    EXPECT_EQ(AvatarFiles::fileNameFor("1234567890"), "1234567890.jpg");
    EXPECT_EQ(AvatarFiles::fileNameFor("twk"), "twk.jpg");
    EXPECT_EQ(AvatarFiles::fileNameFor("card.v2"), "card.v2.jpg");
}

TEST(AvatarFiles, IdsThatAreNoPlainFileNameAreEncodedInsideTheFolder) {
    // The length 3 is needed for the id with a zero byte, which would otherwise end after "a".
    const std::string unsafe[] = {"../x", "..", "a/b", "/etc/passwd", "", std::string("a\0b", 3), "a\\b",
                                  "=3d"};
    std::set<std::string> names;
    for (const std::string& id : unsafe) {
        std::string name = AvatarFiles::fileNameFor(id);
        SCOPED_TRACE(name);
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_EQ(name.find(".."), std::string::npos);
        EXPECT_EQ(name.find('\0'), std::string::npos);
        EXPECT_EQ(name[0], '=');
        EXPECT_EQ(name.substr(name.size() - 4), ".jpg");
        names.insert(name);
    }
    EXPECT_EQ(names.size(), std::size(unsafe)) << "two ids share a file";
    // The bytes of "../x" are 2e, 2e, 2f and 78, written in hex after the marker.
    EXPECT_EQ(AvatarFiles::fileNameFor("../x"), "=2e2e2f78.jpg");
    // An id that looks like an encoded one cannot collide with the id it would decode to.
    EXPECT_NE(AvatarFiles::fileNameFor("=2e2e2f78"), AvatarFiles::fileNameFor("../x"));
}

}  // namespace
