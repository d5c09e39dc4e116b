#pragma once

#include <string>

namespace engine {

// How many columns or rows a table cell of a page may span, read from its `colspan` or
// `rowspan` attribute as browsers read it: the digits after any leading blanks, anything
// else after them ignored; no digits at all, or 0, is 1. The count stops at what a browser's
// table holds, which also keeps litehtml's cell arithmetic clear of overflow.
class TableSpan {
public:
    static constexpr int kMaxColumns = 1000;
    static constexpr int kMaxRows = 65534;

    static int columns(const std::string& value);
    static int rows(const std::string& value);
};

}  // namespace engine
