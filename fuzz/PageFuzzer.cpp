// A web page from outside: any bytes as a page's HTML (and as every picture it asks for), laid
// out, drawn, scrolled, tapped and read back as the headless runner reads it.
#include <memory>
#include <string>

#include "engine/base/src/AutoreleasePool.h"
#include "engine/drawing/CpuRenderer.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpTransport.h"
#include "engine/media/Image.h"
#include "engine/base/RefPtr.h"
#include "engine/pages/WebView.h"
#include "fuzz/FuzzGame.h"

namespace {

std::string page;

// Answers every request at once with the input: the page itself, its pictures, the pages its
// links lead to.
class PageTransport : public engine::HttpTransport {
public:
    void start(const Transfer& transfer, std::function<void(engine::HttpResponse)> done) override {
        engine::HttpResponse response;
        response.url = transfer.url;
        response.tag = transfer.tag;
        response.succeeded = true;
        response.statusCode = 200;
        response.body = page;
        done(std::move(response));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        fuzzgame::prepare();
        engine::HttpClient::setInstance(std::make_unique<engine::HttpClient>(
            std::make_unique<PageTransport>(), [](std::function<void()> work) { work(); }));
        return true;
    }();
    (void)ready;
    page.assign(reinterpret_cast<const char*>(data), size);
    {
        engine::RefPtr<engine::WebView> view = engine::WebView::create();
        view->setAnchorPoint(engine::Vec2(0, 0));
        view->setContentSize(engine::Size(320, 400));
        view->setScalesPageToFit(size % 2 == 1);
        view->setJavascriptInterfaceScheme("app");
        view->setOnJSCallback([](engine::WebView*, const std::string&) {});
        view->loadURL("http://pages.invalid/page.html");

        engine::Image screen(80, 100);
        engine::CpuRenderer renderer(screen, engine::AffineTransform(0.25f, 0, 0, -0.25f, 0, 100));
        view->draw(renderer, view->getNodeToWorldTransform());
        for (const engine::WebView::Link& link : view->getLinks()) {
            if (link.rect.size.width > 0) view->tapAt(engine::Vec2(link.rect.getMidX(), link.rect.getMidY()));
            break;
        }
        (void)view->getPageText();
        view->setScroll(view->getMaxScroll() / 2);
        view->draw(renderer, view->getNodeToWorldTransform());
        view->tapAt(engine::Vec2(160, 200));
    }
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
