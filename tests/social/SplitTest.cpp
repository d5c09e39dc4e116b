/*
 * Runs the splitter over a table of texts, then checks separately that its list-filling form keeps
 * what the list already held.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "social/SyncHelper.h"

namespace {

struct SplitCase {
    const char* text;
    std::vector<std::string> pieces;
};

// GoogleTest finds this by its name and shows the text in failure messages instead of the raw
// bytes of the struct.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << "'" << c.text << "'"; }

class SyncHelperSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(SyncHelperSplit, KeepsInnerEmptyPiecesAndDropsTheTrailingOne) {
    EXPECT_EQ(SyncHelper::split(GetParam().text, ':'), GetParam().pieces);
}

// For ":" the empty piece before the colon stays and the one after it is dropped, which leaves one
// piece.
INSTANTIATE_TEST_SUITE_P(Texts, SyncHelperSplit,
                         testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}}, SplitCase{"a:b", {"a", "b"}},
                                         SplitCase{"a::b", {"a", "", "b"}}, SplitCase{"a:b:", {"a", "b"}},
                                         SplitCase{":a", {"", "a"}}, SplitCase{":", {""}},
                                         SplitCase{"12:msg:34", {"12", "msg", "34"}}));

TEST(SyncHelperSplit, AppendsToTheGivenList) {
    std::vector<std::string> pieces{"kept"};
    SyncHelper::_split("x^y", '^', pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"kept", "x", "y"}));
}

}  // namespace
