#pragma once

#include <litehtml/litehtml.h>

namespace engine {

// A page's <html> element: litehtml's own, except that before litehtml reads the attributes
// of the elements under it (and long before it builds a table's grid from them) it rewrites
// every `colspan` and `rowspan` to the TableSpan bounds. litehtml takes them as given: a huge
// one makes it allocate a cell for every column spanned, and one that wraps to a negative
// number makes it write outside its table of rows.
class PageRoot final : public litehtml::html_tag {
public:
    using litehtml::html_tag::html_tag;

    void parse_attributes() override;
};

}  // namespace engine
