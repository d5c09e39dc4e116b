/*
 * Rewrites a page's HTML as balanced markup of limited size and depth. One pass goes from `<` to
 * `<`, handing the text between to a Writer and reading each tag into a Tag for it. The Writer
 * keeps the stack of open elements, which decides what an end tag may close and what a start tag
 * closes by implication, and counts nodes and cost against the limits. Its take() comes last,
 * since it closes what is still open and moves the output away.
 */
#include "engine/pages/src/PageMarkup.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <size_t N>
bool isOneOf(std::string_view name, const std::string_view (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

const std::string_view kVoid[] = {"area", "base",  "br",   "col",   "embed", "hr",    "img",
                                  "input", "link", "meta", "param", "source", "track", "wbr"};
// Their text is read as text up to their own end tag.
const std::string_view kRawText[] = {"script", "style", "xmp", "iframe", "noembed", "noframes", "title", "textarea"};
// A start tag of these ends an open paragraph.
const std::string_view kClosesParagraph[] = {
    "address", "article", "aside", "blockquote", "center", "details", "dialog", "dir", "div", "dl",
    "fieldset", "figcaption", "figure", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6", "header",
    "hgroup", "hr", "main", "menu", "nav", "ol", "p", "pre", "section", "summary", "table", "ul", "li",
    "dd", "dt", "listing", "xmp"};
const std::string_view kHeadings[] = {"h1", "h2", "h3", "h4", "h5", "h6"};
const std::string_view kCells[] = {"td", "th"};
const std::string_view kRowGroups[] = {"tbody", "thead", "tfoot"};
const std::string_view kTableParts[] = {"table", "caption", "tbody", "thead", "tfoot", "tr", "td", "th"};
// An end tag does not reach past these to an element of its name further out.
const std::string_view kScopes[] = {"html", "table", "template", "td", "th", "caption", "applet",
                                    "marquee", "object", "svg", "math"};
// Shorter than kScopes, so that `</tr>` can pass an open `td` and `</table>` can pass everything
// inside its table.
const std::string_view kTableScopes[] = {"html", "table", "template"};

struct Tag {
    std::string name;
    std::string attributes;  // as written again: ` name="value"` each
    bool selfClosing = false;
    size_t end = 0;  // just past its `>`
};

size_t skipBlanks(std::string_view html, size_t at) {
    while (at < html.size() && isBlank(html[at])) ++at;
    return at;
}

// Reads a tag from just after its `<` (or `</`) as the HTML tokenizer does; nothing when the
// page ends inside it, which leaves it out.
std::optional<Tag> readTag(std::string_view html, size_t at) {
    Tag tag;
    while (at < html.size() && !isBlank(html[at]) && html[at] != '/' && html[at] != '>') tag.name += lower(html[at++]);
    // Each turn takes one `/` or one attribute. `A HREF=x>` ends up as the name `a` and the
    // attributes ` href="x"`.
    while (true) {
        at = skipBlanks(html, at);
        if (at >= html.size()) return std::nullopt;
        if (html[at] == '>') break;
        if (html[at] == '/') {
            // Only a `/` right before the `>` counts; elsewhere it is skipped like a blank.
            if (++at < html.size() && html[at] == '>') tag.selfClosing = true;
            continue;
        }
        // The first character is taken whatever it is, even `=`, so each turn moves forward.
        std::string name(1, lower(html[at++]));
        while (at < html.size() && !isBlank(html[at]) && html[at] != '/' && html[at] != '>' && html[at] != '=')
            name += lower(html[at++]);
        at = skipBlanks(html, at);
        tag.attributes += ' ' + name;
        // An attribute without a value is written as its bare name; the character at hand starts
        // the next turn.
        if (at >= html.size() || html[at] != '=') continue;
        at = skipBlanks(html, at + 1);
        if (at >= html.size()) return std::nullopt;
        std::string value;
        if (html[at] == '"' || html[at] == '\'') {
            // Only the same kind of quote closes the value, so `>` and the other quote may stand
            // inside it.
            const size_t close = html.find(html[at], at + 1);
            if (close == std::string_view::npos) return std::nullopt;
            value = html.substr(at + 1, close - at - 1);
            at = close + 1;
        } else {
            while (at < html.size() && !isBlank(html[at]) && html[at] != '>') value += html[at++];
        }
        tag.attributes += "=\"";
        // Values are always written in double quotes, so one that came in single quotes or none
        // needs its own `"` escaped.
        for (char c : value) tag.attributes += c == '"' ? std::string("&quot;") : std::string(1, c);
        tag.attributes += '"';
    }
    tag.end = at + 1;
    return tag;
}

// Only the page's side is lowered: `what` must already be in lower case.
size_t findNoCase(std::string_view html, std::string_view what, size_t from) {
    // Added up rather than subtracted, since `html.size() - what.size()` would wrap around when
    // the page is the shorter.
    for (size_t at = from; at + what.size() <= html.size(); ++at) {
        size_t i = 0;
        while (i < what.size() && lower(html[at + i]) == what[i]) ++i;
        if (i == what.size()) return at;
    }
    return std::string_view::npos;
}

// Where the text of a raw-text element ends: at its own end tag, or the page's end.
size_t rawTextEnd(std::string_view html, std::string_view name, size_t from) {
    const std::string endTag = "</" + std::string(name);
    for (size_t at = findNoCase(html, endTag, from); at != std::string_view::npos;
         at = findNoCase(html, endTag, at + 1)) {
        const size_t after = at + endTag.size();
        // The name must end here: `</styles>` does not end a `style`. The place returned is that
        // of the `<`, so the caller's loop reads the end tag itself.
        if (after >= html.size() || isBlank(html[after]) || html[after] == '/' || html[after] == '>') return at;
    }
    return html.size();
}

// Writes the rewritten page: every element it opens, it closes.
class Writer {
public:
    std::string take() {
        while (!_open.empty()) closeTop();
        return std::move(_out);
    }

    // Whether the page holds all it may: what follows is left out.
    bool full() const { return _nodes >= PageMarkup::kMaxNodes; }

    // litehtml makes a node of each word and of each run of blanks.
    void text(std::string_view text) {
        for (char c : text) {
            const bool blank = isBlank(c);
            // A new run starts at a change between blanks and other characters, or after a tag. "a
            // b" counts three nodes: "a", the two blanks and "b".
            if (blank != _inBlanks || !_inText) {
                // Checked only where a run starts, so the run that takes the last node is still
                // written whole.
                if (full()) return;
                ++_nodes;
            }
            _inText = true;
            _inBlanks = blank;
            if (c == '<') {
                _out += "&lt;";
            } else {
                _out += c;
            }
        }
    }

    void doctype(std::string_view declaration) {
        if (_out.empty()) _out += declaration;
    }

    void start(const Tag& tag) {
        _inText = false;
        if (full()) return;
        // Comes before the limits are checked, because it can shorten the stack they measure.
        closeImpliedBy(tag.name);
        const bool isVoid = isOneOf(tag.name, kVoid);
        // Too deep: the tag is dropped, but what it holds is still written, inside the innermost
        // open element. Void elements never go on the stack and so pass.
        if (!isVoid && _open.size() >= static_cast<size_t>(PageMarkup::kMaxOpen)) return;
        if (!charge()) return;
        ++_nodes;
        _out += '<' + tag.name + tag.attributes;
        if (isVoid) {
            _out += "/>";
            return;
        }
        _out += '>';
        _open.push_back(tag.name);
        // `<div/>` becomes `<div></div>`.
        if (tag.selfClosing) closeTop();
    }

    void end(const std::string& name) {
        _inText = false;
        const bool tablePart = isOneOf(name, kTableParts);
        // Goes from the innermost element outwards: after `<b><i>`, `</b>` closes both, and a
        // later `</i>` finds nothing and writes nothing.
        for (size_t i = _open.size(); i-- > 0;) {
            if (_open[i] == name) {
                while (_open.size() > i) closeTop();
                return;
            }
            // Tested after the name, so that `</td>` can still close a `td`, itself a scope.
            if (tablePart ? isOneOf(_open[i], kTableScopes) : isOneOf(_open[i], kScopes)) return;
        }
    }

private:
    // A start tag costs the number of elements open around it plus one: three nested tags cost 1 +
    // 2 + 3 = 6. The sum never falls, so once it is over the limit every later start tag is
    // refused, while text goes on.
    bool charge() {
        _cost += static_cast<long>(_open.size()) + 1;
        return _cost <= PageMarkup::kMaxCost;
    }

    bool topIsOneOf(std::initializer_list<std::string_view> names) const {
        return !_open.empty() && std::find(names.begin(), names.end(), _open.back()) != names.end();
    }

    void closeTop() {
        _out += "</" + _open.back() + '>';
        _open.pop_back();
    }

    // The elements the parser closes on its own before this start tag, when they are the
    // innermost open.
    void closeImpliedBy(std::string_view name) {
        // Goes from the inside out: a new `tr` closes an open cell and then its row, a new `tbody`
        // the row group as well. An element left open inside the cell, such as `b`, stops all of
        // it.
        if (isOneOf(name, kRowGroups) || name == "tr" || isOneOf(name, kCells)) {
            while (!_open.empty() && isOneOf(_open.back(), kCells)) closeTop();
            if (name != "td" && name != "th" && topIsOneOf({"tr"})) closeTop();
            if (isOneOf(name, kRowGroups) && !_open.empty() && isOneOf(_open.back(), kRowGroups)) closeTop();
            return;
        }
        if (name == "option" && topIsOneOf({"option"})) closeTop();
        // The option goes first, which brings the optgroup around it to the top for the next line.
        if (name == "optgroup" && topIsOneOf({"option"})) closeTop();
        if (name == "optgroup" && topIsOneOf({"optgroup"})) closeTop();
        if (name == "li" && topIsOneOf({"li"})) closeTop();
        if ((name == "dd" || name == "dt") && topIsOneOf({"dd", "dt"})) closeTop();
        if (isOneOf(name, kHeadings) && !_open.empty() && isOneOf(_open.back(), kHeadings)) closeTop();
        if (isOneOf(name, kClosesParagraph) && topIsOneOf({"p"})) closeTop();
    }

    std::string _out;
    std::vector<std::string> _open;
    long _cost = 0;
    long _nodes = 0;
    // Whether the last thing counted was text with no tag since; _inBlanks means something only
    // while this is true.
    bool _inText = false;
    bool _inBlanks = false;
};

}  // namespace

std::string PageMarkup::bounded(std::string_view html) {
    Writer writer;
    size_t at = 0;
    while (at < html.size() && !writer.full()) {
        const size_t open = html.find('<', at);
        writer.text(html.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at));
        if (open == std::string_view::npos) break;
        at = open;
        const char next = open + 1 < html.size() ? html[open + 1] : '\0';
        if (isLetter(next)) {
            std::optional<Tag> tag = readTag(html, open + 1);
            // A tag the page ends inside of ends the output too.
            if (!tag) break;
            at = tag->end;
            // Nothing ends this element, so the rest of the page is text; the tag itself is not
            // written.
            if (tag->name == "plaintext") {
                writer.text(html.substr(at));
                break;
            }
            writer.start(*tag);
            if (isOneOf(tag->name, kRawText) && !tag->selfClosing) {
                // Skips tag reading, so that a `<b>` inside a script or title comes out as text.
                const size_t textEnd = rawTextEnd(html, tag->name, at);
                writer.text(html.substr(at, textEnd - at));
                at = textEnd;
            }
        } else if (next == '/' && open + 2 < html.size() && isLetter(html[open + 2])) {
            std::optional<Tag> tag = readTag(html, open + 2);
            if (!tag) break;
            writer.end(tag->name);
            at = tag->end;
        } else if (html.compare(open, 4, "<!--") == 0) {
            // A comment (`<!-->` and `<!--->` end at once).
            const size_t close = html.find("-->", open + 2);
            at = close == std::string_view::npos ? html.size() : close + 3;
        } else if (next == '!' || next == '?' || next == '/') {
            // A doctype, or what the tokenizer reads as a comment up to the next `>`.
            const size_t close = html.find('>', open);
            if (close == std::string_view::npos) break;
            // Nine characters are the length of "<!doctype", so the search can match only at the
            // start.
            if (findNoCase(html.substr(open, 9), "<!doctype", 0) == 0) writer.doctype(html.substr(open, close + 1 - open));
            at = close + 1;
        } else {
            // A `<` that begins no tag, as in "1 < 2" or at the very end of the page, is plain
            // text.
            writer.text("<");
            at = open + 1;
        }
    }
    return writer.take();
}

}  // namespace engine
