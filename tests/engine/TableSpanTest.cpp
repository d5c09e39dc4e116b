/*
 * Checks how the text of a table span becomes a count of columns or rows: leading digits are read,
 * and text that gives no positive number counts as 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/pages/src/TableSpan.h"

namespace {

using engine::TableSpan;

TEST(TableSpanTest, ReadsASpanAsBrowsersDoAndStopsAtWhatATableHolds) {
    struct Case {
        std::string value;
        int columns;
        int rows;
    };
    // The limits differ: columns stop at 1000 and rows at 65534, so "1001" gives 1000 columns but
    // 1001 rows.
    const Case cases[] = {
        {"2", 2, 2},
        {"  3 ", 3, 3},
        {"+4", 4, 4},
        {"5px", 5, 5},
        {"", 1, 1},
        {"x", 1, 1},
        {"0", 1, 1},
        {"-3", 1, 1},
        {"1000", 1000, 1000},
        {"1001", 1000, 1001},
        {"65535", 1000, 65534},
        {"3777777777777777777", 1000, 65534},  // wraps to a negative int where read with atoi
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableSpan::columns(c.value), c.columns) << '"' << c.value << '"';
        EXPECT_EQ(TableSpan::rows(c.value), c.rows) << '"' << c.value << '"';
    }
}

}  // namespace
