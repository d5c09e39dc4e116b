#pragma once

#include <litehtml/litehtml.h>

namespace engine {

// A page's <html> element: litehtml's own, except that it keeps the page's tables within
// what litehtml can lay out.
// - Before litehtml reads the attributes of the elements under it (and long before it builds
//   a table's grid from them), it rewrites every `colspan` and `rowspan` to the TableSpan
//   bounds. litehtml takes them as given: a huge one makes it allocate a cell for every
//   column spanned, one that wraps to a negative number makes it write outside its rows.
// - Before litehtml builds the grids, it drops the rows of a table past kMaxCells grid cells
//   (rows × columns, the columns counting those that cells of rows above span down into;
//   litehtml fills every row out to the widest one), and the cells of a row past kMaxCells
//   columns: a few thousand cells in one row and a few thousand rows, some 60 kB of page,
//   would otherwise ask for gigabytes, and rows that each start right of a cell spanning
//   down from above for minutes of layout.
class PageRoot final : public litehtml::html_tag {
public:
    static constexpr int kMaxCells = 1 << 17;

    using litehtml::html_tag::html_tag;

    void parse_attributes() override;
    void init() override;
};

}  // namespace engine
