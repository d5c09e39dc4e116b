/*
 * Passes raw page text to PageMarkup::bounded and compares the whole string that comes back, so
 * one differing tag, quote or escape fails. The first test is a table of small, badly formed
 * pages. The second builds its pages from kMaxOpen and kMaxNodes, so it follows those bounds when
 * they change.
 */
#include "engine/pages/src/PageMarkup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::PageMarkup;

TEST(PageMarkup, WritesThePageWithEveryElementClosedInOrder) {
    const struct {
        std::string page, written;
    } cases[] = {
        {"<!DOCTYPE html><html><body><p>a<p>b</body></html>", "<!DOCTYPE html><html><body><p>a</p><p>b</p></body></html>"},
        {"<div><span>x</div>y", "<div><span>x</span></div>y"},
        {"<ul><li>a<li>b</ul>", "<ul><li>a</li><li>b</li></ul>"},
        {"<table><tr><td>a<td>b<tr><td>c</table>", "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>"},
        {"<br><IMG SRC=a.png alt='x\"y'>", "<br/><img src=\"a.png\" alt=\"x&quot;y\"/>"},
        {"<div/>x<p>", "<div></div>x<p></p>"},
        {"</span>a < b<!-- <div> -->c<?x>d<!x>e", "a &lt; bcde"},
        {"<script>if (a<b) s=\"</div>\";</script ><p>", "<script>if (a&lt;b) s=\"&lt;/div>\";</script><p></p>"},
        {"<td><div>x</td></div>", "<td><div>x</div></td>"},  // an end tag reaches no further out than a cell
        {"<plaintext><b>x", "&lt;b>x"},
        {"<a href=\"x", ""},  // the page ends inside a tag
    };
    for (const auto& c : cases) EXPECT_EQ(PageMarkup::bounded(c.page), c.written) << c.page;
}

TEST(PageMarkup, LeavesOutStartTagsPastTheBoundsAndKeepsTheirText) {
    std::string deep;
    // No div is closed here, and the number after each one shows in the output whose start tag was
    // left out.
    for (int i = 0; i < PageMarkup::kMaxOpen + 10; ++i) deep += "<div>" + std::to_string(i) + " ";
    const std::string written = PageMarkup::bounded(deep);
    std::string expected;
    for (int i = 0; i < PageMarkup::kMaxOpen; ++i) expected += "<div>" + std::to_string(i) + " ";
    for (int i = PageMarkup::kMaxOpen; i < PageMarkup::kMaxOpen + 10; ++i) expected += std::to_string(i) + " ";
    // The page has no end tags, so these come from closing what is still open when it ends.
    for (int i = 0; i < PageMarkup::kMaxOpen; ++i) expected += "</div>";
    EXPECT_EQ(written, expected);

    std::string words;
    for (long i = 0; i < PageMarkup::kMaxNodes; ++i) words += "w ";
    // Each "w " is two characters, yet the result is kMaxNodes long: a word and a blank count as
    // one node each, so only half the words fit.
    EXPECT_EQ(PageMarkup::bounded(words).size(), static_cast<size_t>(PageMarkup::kMaxNodes)) << "words and blanks";
}

}  // namespace
