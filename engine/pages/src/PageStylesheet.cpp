/*
 * Holds the built-in CSS as one string in the program itself, which WebView's pageContext parses
 * into the litehtml context shared by the pages it creates.
 */
#include "engine/pages/src/PageStylesheet.h"

namespace engine {

// Returns a string literal, which lives as long as the program: callers neither free it nor need a
// copy.
const char* PageStylesheet::text() {
    // The raw literal runs up to the closing `)css"`, so quotes and parentheses inside need no
    // escapes, and a C++ comment placed inside would become part of the stylesheet. Heading
    // margins are in the heading's own em: h1 is 2 × 16 = 32px, so its 0.67em margin is about
    // 21px.
    return R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, blockquote, pre, form, header, footer,
nav, section, article, aside, main, figure, figcaption, address, center, hr { display: block; }
head, style, script, title, meta, link, template { display: none; }
html { color: #222222; font-family: sans-serif; font-size: 16px; }
body { margin: 8px; line-height: 1.3; }
p { margin-top: 1em; margin-bottom: 1em; }
h1 { font-size: 2em; font-weight: bold; margin-top: 0.67em; margin-bottom: 0.67em; }
h2 { font-size: 1.5em; font-weight: bold; margin-top: 0.83em; margin-bottom: 0.83em; }
h3 { font-size: 1.17em; font-weight: bold; margin-top: 1em; margin-bottom: 1em; }
h4, h5, h6 { font-weight: bold; margin-top: 1.33em; margin-bottom: 1.33em; }
b, strong, th { font-weight: bold; }
i, em, cite, var, address { font-style: italic; }
small { font-size: 0.83em; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
a[href] { color: #1a5fb4; text-decoration: underline; }
ul, ol { margin-top: 1em; margin-bottom: 1em; padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul { list-style-type: circle; margin-top: 0; margin-bottom: 0; }
li { display: list-item; }
dd { margin-left: 40px; }
blockquote { margin: 1em 40px; }
pre { white-space: pre; font-family: monospace; margin-top: 1em; margin-bottom: 1em; }
center { text-align: center; }
hr { border-top: 1px solid #999999; margin: 0.5em 0; }
img { display: inline-block; }
br { display: block; }
table { display: table; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; vertical-align: middle; }
)css";
}

}  // namespace engine
