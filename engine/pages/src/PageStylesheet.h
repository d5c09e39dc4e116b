#pragma once

namespace engine {

// The defaults every page starts from (litehtml brings none): which elements are blocks,
// the sizes of headings, the margins of paragraphs and lists, how links look. A page's own
// styles come after it and win.
class PageStylesheet {
public:
    static const char* text();
};

}  // namespace engine
