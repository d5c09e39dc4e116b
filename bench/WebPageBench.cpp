// A web page over the game: a drawn frame of a full-screen page and laying the page out again.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "bench/BenchGame.h"
#include "engine/nodes/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/recording/RecordingHttpTransport.h"
#include "engine/nodes/Scene.h"
#include "engine/pages/WebView.h"
#include "engine/backend/sdl/SoftwareScreen.h"

namespace {

constexpr float kFrame = 1.0f / 60;
const char* const kUrl = "http://pages.bench/license";

// Twelve paragraphs, a heading and a list of links: a long licence page.
std::string licencePage() {
    std::string body = "<h2>Terms of Use</h2>";
    for (int i = 0; i < 12; ++i) {
        body += "<p>Paragraph " + std::to_string(i) +
                ": the game, its puzzles, pictures and sounds belong to their makers. You may play it for your "
                "own enjoyment, but you may not copy, sell or change it. Read our <a href=\"/privacy\">privacy "
                "notice</a> to see how we keep your data.</p>";
    }
    body += "<ul><li><a href=\"/a\">Partner A</a></li><li><a href=\"/b\">Partner B</a></li></ul>";
    return "<html><head><style>body { margin: 12px; color: #4d4d4d; font-size: 17px; }</style></head><body>" +
           body + "</body></html>";
}

// A running scene holding a full-screen view with the page shown.
engine::WebView* showPage() {
    benchgame::prepare();
    auto transport = std::make_unique<engine::RecordingHttpTransport>();
    transport->respond(kUrl, 200, licencePage());
    engine::HttpClient::setInstance(std::make_unique<engine::HttpClient>(
        std::move(transport), [](std::function<void()> work) {
            engine::Director::getInstance()->getMainThreadQueue()->post(std::move(work));
        }));
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    engine::WebView* view = engine::WebView::create();
    const engine::Size design = director->getVisibleSize();
    view->setContentSize(design);
    view->setPosition(design.width / 2, design.height / 2);
    scene->addChild(view);
    view->loadURL(kUrl);
    director->mainLoop(kFrame);
    return view;
}

void finish() {
    engine::Director::getInstance()->reset();
    engine::HttpClient::setInstance(nullptr);
}

// The page scrolled a little every frame, drawn 800 pixels across on the SDL software
// renderer the headless screenshots use.
void BM_PageFrameDrawn(benchmark::State& state) {
    engine::WebView* view = showPage();
    engine::Director* director = engine::Director::getInstance();
    const engine::Size design = director->getVisibleSize();
    engine::SoftwareScreen screen(800, static_cast<int>(design.height * 800 / design.width), design);
    float scroll = 0;
    for (auto _ : state) {
        scroll = scroll >= view->getMaxScroll() ? 0 : scroll + 4;
        view->setScroll(scroll);
        director->mainLoop(kFrame);
        screen.drawFrame(director->getDrawRoots());
    }
    benchgame::reportBudget(state);
    finish();
}
BENCHMARK(BM_PageFrameDrawn)->Unit(benchmark::kMillisecond);

// The whole page laid out again, as after a picture of it arrives or the view is resized.
void BM_PageLaidOut(benchmark::State& state) {
    engine::WebView* view = showPage();
    const engine::Size size = view->getContentSize();
    for (auto _ : state) view->setContentSize(size);
    benchgame::reportBudget(state);
    finish();
}
BENCHMARK(BM_PageLaidOut)->Unit(benchmark::kMicrosecond);

}  // namespace
