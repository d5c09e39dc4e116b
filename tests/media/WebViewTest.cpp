/*
 * A web view is driven from end to end: canned answers stand for the network, the director's loop
 * delivers them, and the results are read as page text, link rectangles, scroll offsets or drawn
 * pixels. Tests register an answer first, then load, then run a frame, because a page does not
 * change state until the loop has run. Touches go through the director in design units with y up,
 * while pictures are read in rows with y down. Later tests feed in extreme markup to hold the page
 * to its limits on size, nesting and stack use.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/drawing/CpuRenderer.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/LayerColor.h"
#include "engine/pages/src/PageRoot.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/UrlOpener.h"
#include "engine/pages/WebView.h"
#include "media/EngineFixture.h"
#include "media/PixelChecks.h"
#include "support/CannedHttp.h"

namespace {

using engine::Size;
using engine::Vec2;
using engine::WebView;

const std::string kSite = "http://pages.test/";

std::string page(const std::string& body, const std::string& style = "") {
    return "<html><head><title>Test page</title><style>" + style + "</style></head><body>" + body + "</body></html>";
}

// A running scene, pages answered from a table, and the frame drawn into a picture of the
// design area (640 × 960 pixels, one per unit).
class WebViewTest : public EngineFixture {
protected:
    // The canned transport is in place before any view exists, and the opener only records, so no
    // test starts a real browser. The http pointer refers into canned and is valid only as long as
    // that object lives.
    void SetUp() override {
        EngineFixture::SetUp();
        canned = std::make_unique<testsupport::CannedHttp>();
        http = &canned->transport();
        engine::UrlOpener::setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    // The renderer is detached first, and canned is kept until the base teardown has finished. The
    // opener captures this fixture, so it must be cleared before the fixture is destroyed.
    void TearDown() override {
        engine::Director::getInstance()->setRenderer(nullptr);
        EngineFixture::TearDown();
        canned.reset();
        engine::UrlOpener::setOpener(nullptr);
    }

    // A view of `size` with its bottom-left corner at `origin`, showing `html` from kSite + path.
    WebView* showPage(const std::string& path, const std::string& html, Size size = Size(400, 300),
                      Vec2 origin = Vec2(100, 200)) {
        // The answer has to be in the table before loadURL asks for it. The single frame at the
        // end delivers it, so callers get a view whose page is normally shown already; pictures
        // need a further frame.
        http->respond(kSite + path, 200, html);
        WebView* view = WebView::create();
        view->setAnchorPoint(Vec2(0, 0));
        view->setPosition(origin);
        view->setContentSize(size);
        scene->addChild(view);
        view->loadURL(kSite + path);
        frame();
        return view;
    }

    void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }

    // Draws one frame into a fresh picture that starts opaque black, so anything left undrawn
    // shows as black. The transform turns y over: a point at y becomes row 960 - y, so y = 200
    // lands on row 760. The renderer is a local that refers to the picture, hence it is detached
    // from the director before returning.
    engine::Image drawnFrame() {
        engine::Image image = solidImage(640, 960, 0, 0, 0, 255);
        engine::CpuRenderer renderer(image, engine::AffineTransform(1, 0, 0, -1, 0, 960));
        engine::Director::getInstance()->setRenderer(&renderer);
        frame();
        engine::Director::getInstance()->setRenderer(nullptr);
        return image;
    }

    // Began and Ended share one touch id and one point, so there is no movement that could make it
    // a drag. The frame afterwards lets whatever the tap started take effect.
    void tap(const Vec2& at) {
        auto* director = engine::Director::getInstance();
        director->dispatchTouch(engine::Touch::Phase::Began, 1, at);
        director->dispatchTouch(engine::Touch::Phase::Ended, 1, at);
        frame();
    }

    // The touch moves in two steps, first to the halfway point and then to the end, so the view
    // has to add up several moves. A drag from y = 250 to y = 450 passes through 350.
    void drag(const Vec2& from, const Vec2& to) {
        auto* director = engine::Director::getInstance();
        director->dispatchTouch(engine::Touch::Phase::Began, 1, from);
        director->dispatchTouch(engine::Touch::Phase::Moved, 1, (from + to) * 0.5f);
        director->dispatchTouch(engine::Touch::Phase::Moved, 1, to);
        director->dispatchTouch(engine::Touch::Phase::Ended, 1, to);
        frame();
    }

    // Finds a link by its exact text, or returns null. The list is static so that the returned
    // pointer outlives the call, but the next call replaces the list: use the result before asking
    // for another link.
    static const WebView::Link* link(const WebView& view, const std::string& text) {
        static std::vector<WebView::Link> links;
        links = view.getLinks();
        for (const auto& l : links)
            if (l.text == text) return &l;
        return nullptr;
    }

    // Link rectangles are in the same units as touches, so this point can be tapped directly.
    static Vec2 centre(const WebView::Link& l) { return Vec2(l.rect.getMidX(), l.rect.getMidY()); }

    std::unique_ptr<testsupport::CannedHttp> canned;
    engine::RecordingHttpTransport* http = nullptr;
    engine::Scene* scene = nullptr;
    std::vector<std::string> opened;
};

TEST_F(WebViewTest, DrawsThePageOverEverythingInItsScene) {
    // The red layer lies behind at order -1; the yellow one added later at order 5 would normally
    // cover the view's lower part.
    scene->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 640, 960), -1);
    WebView* view = showPage("boxes.html", page("<div style=\"height: 100px; background-color: #0000ff\"></div>",
                                                "body { margin: 0; background-color: #00ff00; }"));
    // A node drawn after the view in its scene, over part of it: the page still lies on top.
    scene->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 0, 255), 640, 300), 5);
    ASSERT_EQ(view->getPageState(), WebView::PageState::Shown);

    const engine::Image image = drawnFrame();
    // Rows from the top: the view spans y 200..500 (units, y up), so rows 460..760.
    expectRgba(image, 300, 470, 0, 0, 255, 255);   // the page's first 100 pixels: the blue block
    expectRgba(image, 300, 700, 0, 255, 0, 255);   // below it the page's background, over the yellow layer
    expectRgba(image, 50, 700, 255, 255, 0, 255);  // the yellow layer beside the view
    expectRgba(image, 50, 300, 255, 0, 0, 255);    // the red backdrop above both
}

TEST_F(WebViewTest, DrawsTextInTheColourOfItsStyleAndNothingWhereThePageIsEmpty) {
    WebView* view = showPage("text.html", page("<p style=\"font-size: 40px; color: #000000\">Hello there</p>",
                                               "body { margin: 0; } p { margin: 0; }"));
    EXPECT_EQ(view->getPageText(), "Hello there");
    const engine::Image image = drawnFrame();
    // The view starts at column 100 and row 460, so this counts dark pixels in the first 60 rows,
    // where the 40-pixel line of text falls. A count rather than exact pixels keeps the test
    // independent of the font's shapes.
    int dark = 0;
    for (int y = 460; y < 520; ++y)
        for (int x = 100; x < 500; ++x) dark += image.pixel(x, y)[0] < 100 ? 1 : 0;
    EXPECT_GT(dark, 500) << "the words are drawn in black at the page's top";
    // The picture began black and the page sets no background, so white here shows that the view
    // paints its own backdrop. These rows lie well below the single line of text.
    for (int y = 560; y < 760; y += 10)
        for (int x = 100; x < 500; x += 10) expectRgba(image, x, y, 255, 255, 255, 255);  // opaque white page
}

TEST_F(WebViewTest, ShowsPicturesFetchedForThePageAtTheirOwnSize) {
    engine::Image red = solidImage(60, 40, 255, 0, 0, 255);
    // Saving the picture and reading the file back gives real PNG bytes to serve as the answer's
    // body.
    const std::string file = ::testing::TempDir() + "/page-picture.png";
    ASSERT_TRUE(red.savePng(file));
    std::ifstream in(file, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Registered under the address that the relative src resolves to against the page's own
    // address.
    http->respond(kSite + "pics/red.png", 200, png);
    WebView* view = showPage("picture.html", page("<img src=\"pics/red.png\"><p>after</p>", "body { margin: 0; }"));
    frame();  // the picture arrives and the page is laid out again

    const engine::Image image = drawnFrame();
    // The picture covers columns 100 to 159 and rows 460 to 499, so column 130 is inside it and
    // column 170 is just past its right edge.
    expectRgba(image, 130, 480, 255, 0, 0, 255);   // inside the 60 × 40 picture at the page's corner
    expectRgba(image, 170, 480, 255, 255, 255, 255);
    EXPECT_EQ(view->getPageText(), "after");
}

TEST_F(WebViewTest, FollowsEachLinkByItsRule) {
    WebView* view = showPage("links.html",
                             page("<p><a href=\"app:back\">Back</a></p><p><a href=\"next.html\">Next page</a></p>"
                                  "<p><a href=\"mailto:someone@pages.test\">Write</a></p>"
                                  "<p><a href=\"http://elsewhere.test/x\">Elsewhere</a></p>"));
    // From here a link whose scheme is app goes to the callback instead of being loaded. The
    // scheme is set after the page was laid out, so it is applied when a link is followed.
    view->setJavascriptInterfaceScheme("app");
    std::vector<std::string> callbacks;
    view->setOnJSCallback([&](WebView*, const std::string& url) { callbacks.push_back(url); });
    http->respond(kSite + "next.html", 200, page("<p>Second</p>"));

    ASSERT_NE(link(*view, "Back"), nullptr);
    // Link addresses are already resolved against the page, though the markup says only next.html.
    EXPECT_EQ(link(*view, "Next page")->url, kSite + "next.html");
    tap(centre(*link(*view, "Back")));
    EXPECT_EQ(callbacks, std::vector<std::string>{"app:back"});

    tap(centre(*link(*view, "Write")));  // neither the scheme nor a web address
    EXPECT_EQ(view->getUrl(), kSite + "links.html");

    tap(centre(*link(*view, "Next page")));  // a plain link loads in the view
    EXPECT_EQ(view->getUrl(), kSite + "next.html");
    // The address changes with the tap, but the new page's text is read only after another frame
    // has delivered the answer.
    frame();
    EXPECT_EQ(view->getPageText(), "Second");
    // The mail link was dropped rather than passed on: it reached neither the opener nor the
    // callback, whose count is still the one from Back.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(callbacks.size(), 1u);
}

TEST_F(WebViewTest, AWebSchemeAsTheInterfaceSchemeHandsPlainLinksToTheCallback) {
    WebView* view = showPage("partners.html", page("<ul><li><a href=\"partners/a.html\">Partner A</a></li></ul>"));
    // The page's own links are http, so they all match the interface scheme now; that rule comes
    // before the one that loads a plain link in the view.
    view->setJavascriptInterfaceScheme("http");
    view->setOnJSCallback([](WebView*, const std::string& url) { engine::UrlOpener::open(url); });
    tap(centre(*link(*view, "Partner A")));
    // The callback gets the absolute address, and the view stays on its page because it loads
    // nothing itself.
    EXPECT_EQ(opened, std::vector<std::string>{kSite + "partners/a.html"});
    EXPECT_EQ(view->getUrl(), kSite + "partners.html");
}

TEST_F(WebViewTest, ADragScrollsThePageWithinItsLengthAndFollowsNoLink) {
    std::string body = "<p><a href=\"app:top\">Top</a></p>";
    for (int i = 0; i < 30; ++i) body += "<p>Line " + std::to_string(i) + "</p>";
    WebView* view = showPage("long.html", page(body, "p { margin: 0; height: 50px; } body { margin: 0; }"));
    view->setJavascriptInterfaceScheme("app");
    int callbacks = 0;
    view->setOnJSCallback([&](WebView*, const std::string&) { ++callbacks; });
    // The page holds the link's paragraph and 30 lines, 31 × 50 = 1550 units high; less the 300
    // that are visible, 1250 remain to scroll.
    EXPECT_FLOAT_EQ(view->getMaxScroll(), 31 * 50 - 300);

    const Vec2 top = centre(*link(*view, "Top"));
    // Dragging upwards moves further down the page. The touch ends above the view's top edge at y
    // = 500, yet the whole 200 units count.
    drag(top, top + Vec2(0, 200));  // starts on the link: a drag, not a tap
    EXPECT_FLOAT_EQ(view->getScroll(), 200);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(link(*view, "Top")->rect.size.width, 0) << "scrolled out of sight";

    // Already at 200, five more drags of 200 reach 1200 and the sixth would make 1400, so the
    // offset stops at the limit of 1250.
    for (int i = 0; i < 6; ++i) drag(Vec2(300, 250), Vec2(300, 450));
    EXPECT_FLOAT_EQ(view->getScroll(), view->getMaxScroll());
    // Moving down by 450 - 205 = 245 takes the offset from 1250 back to 1005. It would be less of
    // a change if the earlier overshoot had been remembered.
    drag(Vec2(300, 450), Vec2(300, 205));
    EXPECT_FLOAT_EQ(view->getScroll(), view->getMaxScroll() - 245);
}

TEST_F(WebViewTest, TakesTouchesBeforeNodesDrawnAboveItInItsScene) {
    WebView* view = showPage("plain.html", page("<p>Nothing to tap</p>"));
    auto* cover = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 640, 960);
    // The cover fills the whole scene at a higher order, so by ordinary scene order it would take
    // every touch first.
    scene->addChild(cover, 10);
    int coverTouches = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The comma expression counts the touch and then returns true, which claims it.
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++coverTouches, true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, cover);

    tap(Vec2(300, 300));  // on the view
    EXPECT_EQ(coverTouches, 0);
    tap(Vec2(50, 50));  // beside it
    EXPECT_EQ(coverTouches, 1);
    // A hidden view must give up its claim as well: the same point now reaches the cover.
    view->setVisible(false);
    tap(Vec2(300, 300));
    EXPECT_EQ(coverTouches, 2);
}

TEST_F(WebViewTest, FollowsRedirectsAndShowsANoticeForAPageItCannotGet) {
    // The Location is relative, so it has to be resolved against the address that redirected,
    // giving the site's own /new.
    http->respond(kSite + "old", 302, "", "HTTP/1.1 302 Found\r\nLocation: /new\r\n\r\n");
    http->respond(kSite + "new", 200, page("<p>Moved here</p>"));
    WebView* view = showPage("start", page("<p><a href=\"old\">Old</a> <a href=\"gone\">Gone</a></p>"));
    tap(centre(*link(*view, "Old")));
    // The tap has run one frame already; this second one gives the redirected request time to be
    // answered.
    frame();
    EXPECT_EQ(view->getPageState(), WebView::PageState::Shown);
    EXPECT_EQ(view->getPageText(), "Moved here");

    // Nothing is registered for this address. The view stays in Loading until the loop runs, then
    // replaces the old page with a notice that can be read as page text.
    view->loadURL(kSite + "gone");  // no answer at all
    EXPECT_EQ(view->getPageState(), WebView::PageState::Loading);
    frame();
    EXPECT_EQ(view->getPageState(), WebView::PageState::Failed);
    EXPECT_NE(view->getPageText().find("could not be loaded"), std::string::npos) << view->getPageText();

    // A redirect leads only to web pages.
    http->respond(kSite + "local", 302, "", "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n");
    // An answer is provided for the file address on purpose: the load then fails because the
    // redirect is refused, not because nothing was there to fetch.
    http->respond("file:///etc/passwd", 200, page("<p>secret</p>"));
    view->loadURL(kSite + "local");
    frame();
    frame();
    EXPECT_EQ(view->getPageState(), WebView::PageState::Failed);
}

TEST_F(WebViewTest, AnOversizedFontAndAnEndlessWordAreLaidOutButNotDrawnAsAHugePicture) {
    // One unbreakable run of 20,000 letters, so wrapping at spaces cannot shorten it.
    const std::string word(20000, 'W');
    WebView* view = showPage("huge.html", page("<p style=\"font-size: 100000px\">" + word + "</p><p>after</p>"));
    ASSERT_EQ(view->getPageState(), WebView::PageState::Shown);
    // The text is kept whole although the word is not drawn, and the two paragraphs are joined by
    // a line break.
    EXPECT_EQ(view->getPageText(), word + "\nafter");
    drawnFrame();  // a 256-pixel font, and the word too long for one picture is left out
    EXPECT_GT(view->getMaxScroll(), 0);
}

TEST_F(WebViewTest, LaysOutCellsThatAskToSpanMoreThanATableHolds) {
    const std::string wrappedRows = "3777777777777777777";  // read as an int by litehtml, it wraps negative
    const std::vector<std::string> tables = {
        "<table border=\"1\"><tr><td>A<td>B<tr><td colspan=\"2\" rowspan=\"" + wrappedRows + "\">C</table>",
        "<table style=\"border-collapse: collapse\"><tr><td>A<td>B<tr><td rowspan=\"-2147483647\">C</table>",
        "<table><tr><td>A<td colspan=\"77777777\">B<tr><td>C</table>",
        "<div style=\"display: table\"><div style=\"display: table-row\">"
        "<div style=\"display: table-cell\" colspan=\"2147483647\">A B C</div></div></div>",
    };
    // C is in the cell with the extreme span, or after it, so finding it shows that the table was
    // not cut short. Drawing is included because a layout with bad sizes might fail only there.
    for (const std::string& table : tables) {
        WebView* view = showPage("table.html", page(table));
        EXPECT_EQ(view->getPageState(), WebView::PageState::Shown) << table;
        EXPECT_NE(view->getPageText().find('C'), std::string::npos) << table;
        drawnFrame();
        // Without this the views would pile up in the scene at the same place and be laid out and
        // drawn again in each later round.
        view->removeFromParent();
    }
}

TEST_F(WebViewTest, DropsTheRowsOfATablePastWhatItsGridCanHold) {
    // litehtml fills every row out to the widest: a thousand rows of a thousand cells, and
    // 600 rows each a cell further right than the one above, which spans down past them all.
    std::string wide = "<tr>", staircase;
    // The first row has 1000 cells. With the 998 short rows and the final one added below, the
    // grid would be 1000 × 1000, a million cells from quite modest markup.
    for (int i = 0; i < 1000; ++i) wide += "<td>c</td>";
    for (int i = 0; i < 998; ++i) wide += "<tr><td>row</td></tr>";
    // Each cell spans down past the rows below it, so the next row's cell has to start one column
    // further right: row 600 would begin in column 600.
    for (int i = 0; i < 599; ++i) staircase += "<tr><td rowspan=\"9999\">c</td></tr>";
    for (const std::string& rows : {wide, staircase}) {
        WebView* view = showPage("grid.html", page("<table>" + rows + "<tr><td>end</td></tr></table>"));
        EXPECT_EQ(view->getPageState(), WebView::PageState::Shown);
        const std::string text = view->getPageText();
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the text begins with c.
        EXPECT_EQ(text.rfind('c', 0), 0u) << "the first rows stay";
        EXPECT_EQ(text.find("end"), std::string::npos) << "the last is past the grid's bound";
        view->removeFromParent();
    }
}

TEST_F(WebViewTest, LeavesOutWhatIsNestedPastWhatItCanLayOutInTime) {
    // Each nested table, inline block or float lays out all it holds two or three times over:
    // twenty of them took minutes. Thousands of nested elements took seconds.
    using Tags = std::vector<std::pair<std::string, std::string>>;
    // `levels` elements, each in the one before, made with the tags in turn; each starts with
    // the text "level N.".
    const auto nested = [](const Tags& tags, int levels) {
        std::string html;
        // The level picks the tag pair by remainder, and the closing loop uses the same remainder
        // in reverse, so the pairs match. With three pairs, level 1 takes the second, level 2 the
        // third and level 3 the first.
        for (int level = 1; level <= levels; ++level) html += tags[level % tags.size()].first + "level " + std::to_string(level) + ". ";
        for (int level = levels; level >= 1; --level) html += tags[level % tags.size()].second;
        return html;
    };
    const std::pair<std::string, std::string> table{"<table><tr><td>", "</td></tr></table>"},
        inlineBlock{"<div style=\"display: inline-block\">", "</div>"}, floated{"<div style=\"float: right\">", "</div>"};
    // Limits are taken from PageRoot rather than written as numbers, so the cases follow when a
    // limit is changed.
    const int boxes = engine::PageRoot::kMaxMeasuredNesting;
    const struct {
        std::string body;
        // The deepest level whose text must still be present; the level after it must be gone.
        int lastKept;
    } cases[] = {
        {nested({table}, 20), boxes},
        {nested({inlineBlock}, 20), boxes},
        {nested({floated, table, inlineBlock}, 20), boxes},
        {nested({{"<div>", "</div>"}}, 3000), engine::PageRoot::kMaxDepth - 3},  // under <html> and <body>
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 60));
        WebView* view = showPage("deep.html", page(c.body));
        ASSERT_EQ(view->getPageState(), WebView::PageState::Shown);
        const std::string text = view->getPageText();
        // The dot is part of the search, since "level 1" alone would also be found in "level 12".
        EXPECT_NE(text.find("level " + std::to_string(c.lastKept) + "."), std::string::npos);
        EXPECT_EQ(text.find("level " + std::to_string(c.lastKept + 1) + "."), std::string::npos);
        drawnFrame();
        view->removeFromParent();
    }
}

// Runs `work` on a thread with a stack of `bytes`, as a phone's thread may have, and waits.
void onSmallStack(size_t bytes, const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    // A lambda without captures converts to the plain function pointer that pthread_create takes.
    // The work travels as the void pointer; it is not copied, which is enough because the thread
    // is joined before this function returns.
    auto run = [](void* each) -> void* {
        (*static_cast<const std::function<void()>*>(each))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST_F(WebViewTest, APageOfAnyNestingIsShownOnAOneMegabyteStack) {
    // Each about a megabyte: the parser and litehtml build and free the tree a call per level.
    const std::string pieces[] = {"<div>x", "<span>x", "<b>x", "<table>x", "<p><b>x", "<div></b>x", "<svg><g>x",
                                  "<ul><li>x", "<a>x", "<select><option>x", "<x/>x", "<td><tr>x", "a "};
    for (const std::string& piece : pieces) {
        SCOPED_TRACE(piece);
        // Repeating the six characters of "<div>x" up to 1 << 20 characters makes about 174,763
        // levels.
        std::string body;
        while (body.size() < (1u << 20)) body += piece;
        // Loading, drawing and removal all happen on the small stack, because freeing a deep tree
        // may recurse as much as building it. The helper joins the thread, so only one thread uses
        // the engine at a time.
        onSmallStack(1 << 20, [&] {
            WebView* view = showPage("nested.html", page(body));
            EXPECT_EQ(view->getPageState(), WebView::PageState::Shown);
            drawnFrame();
            view->removeFromParent();
        });
    }
    // Formatting elements the parser closes itself are opened again in every paragraph.
    std::string reopened;
    // Each b gets its own id because the HTML standard keeps no more than three identical
    // formatting elements to reopen; different attributes make every one count, so the set grows
    // with each paragraph.
    for (int i = 0; reopened.size() < (1u << 20); ++i) reopened += "<p><b id=" + std::to_string(i) + "></p>";
    onSmallStack(1 << 20, [&] {
        WebView* view = showPage("reopened.html", page(reopened + "<p>end</p>"));
        EXPECT_EQ(view->getPageState(), WebView::PageState::Shown);
        view->removeFromParent();
    });
}

TEST_F(WebViewTest, ACellSpansTheColumnsAndRowsItAsksFor) {
    WebView* view = showPage("spans.html", page("<table style=\"border-spacing: 0\">"
                                                "<tr><td><a href=\"a\">A</a></td><td><a href=\"b\">Bbbbbbbb</a></td>"
                                                "<td rowspan=\"2\"><a href=\"r\">R</a></td></tr>"
                                                "<tr><td colspan=\"2\" style=\"text-align: right\"><a href=\"c\">C</a></td></tr>"
                                                "<tr><td colspan=\"3\" style=\"text-align: right\"><a href=\"w\">W</a></td></tr>"
                                                "</table>"));
    std::map<std::string, engine::Rect> at;
    // Every cell holds one link, so link rectangles tell where the cells' contents landed. The
    // count of five makes sure that none was lost before the lookups below, which would otherwise
    // add empty rectangles.
    for (const WebView::Link& l : view->getLinks()) at[l.text] = l.rect;
    ASSERT_EQ(at.size(), 5u);
    // C is aligned right, so its right edge shows how far its cell reaches. If the span were
    // ignored, it would end under the first column.
    EXPECT_NEAR(at["C"].getMaxX(), at["Bbbbbbbb"].getMaxX(), 1) << "the second row's cell ends where the second column does";
    // With y up, the lower row has the smaller values.
    EXPECT_LT(at["C"].getMaxY(), at["Bbbbbbbb"].getMinY()) << "in the row below";
    EXPECT_NEAR(at["W"].getMaxX(), at["R"].getMaxX(), 1) << "the third row's cell spans all three columns";
    EXPECT_LT(at["R"].getMinY(), at["Bbbbbbbb"].getMinY()) << "the two-row cell is centred across both rows";
}

TEST_F(WebViewTest, ScalesAWidePageToFitWhenAsked) {
    WebView* view = showPage("wide.html", page("<div style=\"width: 800px; height: 600px; background-color: #0000ff\"></div>",
                                               "body { margin: 0; }"));
    // Unscaled, the 600-unit block overflows the 300-unit view by 300.
    EXPECT_FLOAT_EQ(view->getMaxScroll(), 300);
    view->setScalesPageToFit(true);
    EXPECT_FLOAT_EQ(view->getMaxScroll(), 0) << "800 × 600 shrunk to 400 × 300";
    const engine::Image image = drawnFrame();
    // The view ends at column 500 and row 760, so this is five pixels inside its corner. A page
    // shrunk by more than half would leave it white.
    expectRgba(image, 495, 755, 0, 0, 255, 255);  // the block reaches the view's bottom-right corner
}

}  // namespace
