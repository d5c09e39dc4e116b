#include "engine/pages/src/PageRoot.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/pages/src/TableSpan.h"

namespace engine {

namespace {

using litehtml::element;

// Runs `visit` on `root` and every element under it; a page nests deep enough to want a loop
// rather than recursion.
void forEachElement(element* root, const std::function<void(element&)>& visit) {
    std::vector<element*> pending{root};
    while (!pending.empty()) {
        element* current = pending.back();
        pending.pop_back();
        visit(*current);
        for (int i = 0, count = static_cast<int>(current->get_children_count()); i < count; ++i)
            pending.push_back(current->get_child(i).get());
    }
}

// Takes out, with all they hold, the elements under `root` on whose path from `root` (both
// included) more than `most` elements count.
void leaveOutPast(element* root, int most, bool (*counts)(const element&)) {
    std::vector<std::pair<element*, int>> pending{{root, counts(*root) ? 1 : 0}};
    while (!pending.empty()) {
        const auto [current, level] = pending.back();
        pending.pop_back();
        for (int i = static_cast<int>(current->get_children_count()) - 1; i >= 0; --i) {
            element::ptr child = current->get_child(i);
            const int childLevel = level + (counts(*child) ? 1 : 0);
            if (childLevel > most) {
                current->removeChild(child);
            } else {
                pending.emplace_back(child.get(), childLevel);
            }
        }
    }
}

bool isElement(const element&) { return true; }

// Whether litehtml lays out what `box` holds more than once, to find the box's width.
bool isMeasuredBox(const element& box) {
    const litehtml::style_display display = box.get_display();
    const bool measured = display == litehtml::display_table || display == litehtml::display_inline_table ||
                          display == litehtml::display_inline_block || box.get_float() != litehtml::float_none;
    return measured && box.get_children_count() > 0;
}

std::vector<element::ptr> childrenShownAs(const element& parent, litehtml::style_display display) {
    std::vector<element::ptr> found;
    for (int i = 0, count = static_cast<int>(parent.get_children_count()); i < count; ++i)
        if (element::ptr child = parent.get_child(i); child->get_display() == display) found.push_back(child);
    return found;
}

void boundSpan(element& element, const char* attribute, int (*bounded)(const std::string&)) {
    if (const char* value = element.get_attr(attribute))
        element.set_attr(attribute, std::to_string(bounded(value)).c_str());
}

bool isRowGroup(litehtml::style_display display) {
    return display == litehtml::display_table_row_group || display == litehtml::display_table_header_group ||
           display == litehtml::display_table_footer_group;
}

// The rows of a table as litehtml finds them (its own, or in row groups), each with its parent.
std::vector<std::pair<element::ptr, element::ptr>> rowsOf(const element::ptr& table) {
    std::vector<std::pair<element::ptr, element::ptr>> rows;
    for (int i = 0, count = static_cast<int>(table->get_children_count()); i < count; ++i) {
        element::ptr child = table->get_child(i);
        if (child->get_display() == litehtml::display_table_row) rows.emplace_back(table, child);
        if (isRowGroup(child->get_display()))
            for (const element::ptr& row : childrenShownAs(*child, litehtml::display_table_row)) rows.emplace_back(child, row);
    }
    return rows;
}

// Places the cells as litehtml does (each after the columns that cells of rows above still
// span down into) to know each row's width, and drops the rows from the one that takes the
// grid past its bound.
void boundGrid(const element::ptr& table) {
    const auto rows = rowsOf(table);
    const size_t most = PageRoot::kMaxCells;
    std::vector<int> coveredRows;  // for each column, the rows below still spanned into it
    size_t width = 1;
    size_t kept = 0;
    for (; kept < rows.size(); ++kept) {
        const element::ptr& row = rows[kept].second;
        size_t column = 0;
        for (const element::ptr& cell : childrenShownAs(*row, litehtml::display_table_cell)) {
            while (column < coveredRows.size() && coveredRows[column] > 0) ++column;
            if (column >= most) {
                row->removeChild(cell);
                continue;
            }
            const size_t end = column + TableSpan::columns(cell->get_attr("colspan", "1"));
            if (coveredRows.size() < end) coveredRows.resize(end, 0);
            std::fill(coveredRows.begin() + column, coveredRows.begin() + end, TableSpan::rows(cell->get_attr("rowspan", "1")));
            column = end;
        }
        width = std::max(width, column);
        if (kept > 0 && (kept + 1) * width > most) break;
        for (int& below : coveredRows)
            if (below > 0) --below;
    }
    for (size_t i = kept; i < rows.size(); ++i) rows[i].first->removeChild(rows[i].second);
}

}  // namespace

void PageRoot::parse_attributes() {
    leaveOutPast(this, kMaxDepth, &isElement);
    // Any element may be laid out as a table cell, so every element is looked at.
    forEachElement(this, [](element& each) {
        boundSpan(each, "colspan", &TableSpan::columns);
        boundSpan(each, "rowspan", &TableSpan::rows);
    });
    litehtml::html_tag::parse_attributes();
}

void PageRoot::init() {
    leaveOutPast(this, kMaxMeasuredNesting, &isMeasuredBox);
    std::vector<element::ptr> tables;
    forEachElement(this, [&](element& each) {
        const litehtml::style_display display = each.get_display();
        if (display == litehtml::display_table || display == litehtml::display_inline_table)
            tables.push_back(each.shared_from_this());
    });
    for (const element::ptr& table : tables) boundGrid(table);
    litehtml::html_tag::init();
}

}  // namespace engine
