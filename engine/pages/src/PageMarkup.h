#pragma once

#include <string>
#include <string_view>

namespace engine {

// A page's HTML rewritten, before any parser sees it, into markup its parser cannot be made to
// nest without bound. The HTML parser and litehtml build and free the tree by recursion, one
// call per level, and the parser copies its stack of open elements into every error it records:
// a few thousand nested tags crashed a thread with a 1 MB stack, and 20 000 of them took 3 GB.
//
// The rewrite reads the tags as the HTML tokenizer does and writes them again so that the
// parser reads exactly those tags: every start tag is closed by its own end tag (the void ones
// self-close), a `<` that starts no tag is written as `&lt;`, comments are left out. With every
// element closed in order, the parser's tree is no deeper than a few times the open tags
// (it adds a table's row group and row, and reopens formatting elements it closed itself).
// - A start tag that would open more than kMaxOpen elements is left out (its text stays).
// - Each tag costs the number of elements open around it; past kMaxCost the rest is text.
//   That bounds what the parser's errors hold.
// - Past kMaxNodes elements, words and runs of blanks (litehtml keeps each as a node of about
//   a kilobyte) the rest of the page is left out.
class PageMarkup {
public:
    static constexpr int kMaxOpen = 256;
    static constexpr long kMaxCost = 1L << 20;
    static constexpr long kMaxNodes = 100000;

    static std::string bounded(std::string_view html);
};

}  // namespace engine
