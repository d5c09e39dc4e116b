#pragma once

#include <litehtml/litehtml.h>

namespace engine {

// A page's <html> element: litehtml's own, except that it keeps the page within what litehtml
// can lay out.
// - Before litehtml reads the attributes and styles of the elements under it, it leaves out
//   the elements nested more than kMaxDepth deep: litehtml looks an inherited style up through
//   every ancestor, so a few thousand nested elements took seconds.
// - Before litehtml builds the grids, it leaves out the boxes that lie in kMaxMeasuredNesting
//   others that litehtml lays out more than once to find their width (tables, inline blocks,
//   floats; those that hold something): each lays out all it holds two or three times over,
//   so every level multiplies the time, and an 8 kB page of 19 nested tables took minutes.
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
    // Far beyond the game's pages, which nest a dozen elements and a table or two at the most.
    static constexpr int kMaxDepth = 256;
    static constexpr int kMaxMeasuredNesting = 4;

    using litehtml::html_tag::html_tag;

    void parse_attributes() override;
    void init() override;
};

}  // namespace engine
