#include "engine/PageRoot.h"

#include <string>
#include <vector>

#include "engine/TableSpan.h"

namespace engine {

namespace {

void boundSpan(litehtml::element& element, const char* attribute, int (*bounded)(const std::string&)) {
    if (const char* value = element.get_attr(attribute))
        element.set_attr(attribute, std::to_string(bounded(value)).c_str());
}

}  // namespace

void PageRoot::parse_attributes() {
    // Any element may be laid out as a table cell, so every element is looked at; a page
    // nests deep enough to want a loop rather than recursion.
    std::vector<litehtml::element*> pending{this};
    while (!pending.empty()) {
        litehtml::element* element = pending.back();
        pending.pop_back();
        boundSpan(*element, "colspan", &TableSpan::columns);
        boundSpan(*element, "rowspan", &TableSpan::rows);
        for (int i = 0, count = static_cast<int>(element->get_children_count()); i < count; ++i)
            pending.push_back(element->get_child(i).get());
    }
    litehtml::html_tag::parse_attributes();
}

}  // namespace engine
