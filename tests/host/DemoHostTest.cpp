/*
 * Drives the demo host through the game's own calls and pumps its clock by hand, so purchases,
 * videos and logins come back at known times. The results are read from the profile, from events
 * and from the banner's backdrop. The later tests fetch real answers from the host's loopback
 * server, which serves avatars and web pages, and check that pointing the game at that server
 * leaves no trace in the stored settings.
 */
#include <algorithm>
#include <cmath>
#include <future>
#include <limits>

#include "desktop/DemoPages.h"
#include "desktop/HostAutomation.h"
#include "engine/network/src/CurlHttpTransport.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/nodes/Director.h"
#include "engine/media/Image.h"
#include "engine/nodes/Node.h"
#include "engine/jni/JniSupport.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"
#include "engine/pages/WebView.h"
#include "host/HostCalls.h"
#include "callbacks/HostQueue.h"
#include "profile/GameHelper.h"
#include "scenes/MakerPages.h"
#include "social/SyncHelper.h"
#include "support/CannedHttp.h"
#include "support/GameTest.h"

namespace {

using engine::JniSupport;
using testsupport::RecordingHost;

// The desktop's demo host: its services answer after a while of game time.
class DemoHostTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The backend is chosen after the base set-up and given back before the base tear-down, so
        // the base class works with the recording host at its end.
        ASSERT_TRUE(HostAutomation::useBackend("demo"));
    }
    void TearDown() override {
        HostAutomation::useBackend("recording");
        GameTest::TearDown();
    }

    GameHelper* profile() { return GameHelper::sharedGame(); }

    // Fetches a URL from the demo's loopback server and waits for the answer.
    static engine::HttpResponse fetch(const std::string& url) {
        engine::CurlHttpTransport transport;
        // The answer arrives through a callback, and get() blocks until it has come. That wait
        // also keeps the transport and the promise alive for as long as the callback needs them.
        std::promise<engine::HttpResponse> answer;
        transport.start({url, "", 5, 5}, [&answer](engine::HttpResponse response) { answer.set_value(response); });
        return answer.get_future().get();
    }
};

// Pumps 0.75 s and then 0.25 s, which add up to exactly 1 in binary, so the callback falls due on
// the second pump without a rounding error. The coins go from 25 to 275, and the ads are off
// afterwards.
TEST_F(DemoHostTest, PurchasesGoThroughAfterOneSecond) {
    PCStartPurchase(2);
    RecordingHost::pump(0.75);
    EXPECT_EQ(profile()->getCoins(), 25);
    RecordingHost::pump(0.25);
    EXPECT_EQ(profile()->getCoins(), 275);
    EXPECT_FALSE(profile()->isAd());
}

// A still screen sleeps until the host's next callback: the host says when that is due.
TEST_F(DemoHostTest, TheHostSaysWhenItsNextCallbackIsDue) {
    const double none = std::numeric_limits<double>::infinity();
    // Infinity means that nothing is waiting, so a still screen has no time to wake for.
    EXPECT_EQ(HostQueue::secondsUntilDue(), none);
    PCStartPurchase(2);
    EXPECT_DOUBLE_EQ(HostQueue::secondsUntilDue(), 1.0);
    RecordingHost::pump(0.75);
    EXPECT_DOUBLE_EQ(HostQueue::secondsUntilDue(), 0.25);
    RecordingHost::pump(0.25);
    EXPECT_EQ(HostQueue::secondsUntilDue(), none);
    // A host that cannot tell is pumped every frame.
    JniSupport::setHostClassName("com/pictoria/testhost/LimitedHost");
    // Zero means due now, which makes the caller pump at once instead of sleeping past a callback
    // it was not told about.
    EXPECT_EQ(HostQueue::secondsUntilDue(), 0);
}

TEST_F(DemoHostTest, VideosAreAlwaysReadyAndRewardAfterTwoSeconds) {
    std::vector<std::string> rewards;
    // The event carries the place name as a C string; it is copied into a std::string while the
    // event is still being handled.
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "FREE_HINT_BY_AD_NOTIFICATION",
        [&rewards](engine::EventCustom* event) { rewards.push_back(static_cast<const char*>(event->getUserData())); });
    EXPECT_TRUE(PCIsVideoReady("SolveTheQuestion"));
    PCWatchVideoAd("SolveTheQuestion");
    RecordingHost::pump(1.5);
    EXPECT_TRUE(rewards.empty());
    RecordingHost::pump(0.5);
    EXPECT_THAT(rewards, testing::ElementsAre("SolveTheQuestion"));
}

// All three services are started before the clock moves, so one second has to be enough for each
// of them. Their rewards add to the 25 coins at the start, giving 95, and no callback may be left
// over.
TEST_F(DemoHostTest, TweetsSharesAndLoginsSucceed) {
    PCTweet();
    PCFBShare();
    EXPECT_FALSE(PCIsFBConnected());
    PCStartSYNCFriends();
    RecordingHost::pump(1.0);
    EXPECT_TRUE(profile()->isTweeted());
    EXPECT_TRUE(profile()->isFBInvited());
    EXPECT_TRUE(profile()->isFBLogined());
    EXPECT_TRUE(PCIsFBConnected());
    EXPECT_EQ(profile()->getCoins(), 25 + 30 + 30 + 10);
    EXPECT_EQ(engine::JniSupport::callStaticIntMethod(JniSupport::hostClassName(), "pendingCallbacks"), 0);
}

// The friends tab is rebuilt when the scores arrive: by then the friends to invite are stored,
// or a tab open at login would list them only when next opened.
TEST_F(DemoHostTest, ALoginBringsTheFriendsToInviteBeforeTheScores) {
    // Stays 0 if the scores arrive before the friends are stored, or if the event never comes, and
    // the check at the end fails in both cases.
    size_t invitableWhenScoresCame = 0;
    auto* listener = engine::EventListenerCustom::create("SCORE_LOADED_NOTIFICATION", [&](engine::EventCustom*) {
        invitableWhenScoresCame = sharedSyncHelper()->friends().records().size();
    });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    PCStartSYNCFriends();
    RecordingHost::pump(1.0);
    // The listener writes to a local variable through a reference, so it must be gone before the
    // test returns.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    EXPECT_GT(invitableWhenScoresCame, 0u);
}

// A banner is 50 dp high whatever the screen: on a 640-pixel frame it must not reach up into
// the keypad as a 1080-pixel phone's 150 pixels would.
TEST_F(DemoHostTest, TheBannerIsAsHighAsAPhonesOnTheFrameGiven) {
    struct Case {
        int width;
        int height;
        float designHeight;
        float bannerPixels;
    };
    // The pixels are 50 dp at a density of width / 160 scaled to a 360 dp wide screen: 640 wide
    // gives 150 * 640 / 1080 = 88.89.
    for (const Case& c : {Case{1080, 1920, 1136, 150}, Case{720, 1280, 1136, 100}, Case{640, 960, 960, 88.89f}}) {
        SCOPED_TRACE(c.width);
        auto* director = engine::Director::getInstance();
        director->setFrameSize(static_cast<float>(c.width), static_cast<float>(c.height));
        director->setDesignResolutionSize(640, c.designHeight);
        ASSERT_TRUE(HostAutomation::useScreenWidth(c.width));
        // Hiding first ends the banner of the previous round, so each width gets a newly shown
        // one.
        PCHideAd();
        PCShowAd();
        RecordingHost::pump(0.5);
        engine::Node* backdrop = director->getNotificationNode();
        ASSERT_NE(backdrop, nullptr);
        // The backdrop is the banner in design units plus 5. For 1080x1920 that is 150 / 1920 *
        // 1136 + 5 = 93.75; for 640x960 the pixels round to 89 first, giving 94.
        EXPECT_NEAR(backdrop->getContentSize().height, std::round(c.bannerPixels) / c.height * c.designHeight + 5, 1e-3);
    }
    // A width of 0 is refused. The next line sets 1080 again, so the last width of the loop does
    // not reach later tests.
    EXPECT_FALSE(HostAutomation::useScreenWidth(0));
    HostAutomation::useScreenWidth(1080);
    PCHideAd();
}

TEST_F(DemoHostTest, AvatarsAreServedOnLoopbackBehindARedirect) {
    const std::string base = HostAutomation::demoGraphBase();
    // With a start position of 0, rfind can match only at the very beginning, which makes it a
    // prefix test. The same form is used for the links below.
    ASSERT_EQ(base.rfind("http://127.0.0.1:", 0), 0u) << base;

    const engine::HttpResponse redirect = fetch(base + "/100000000000003/picture?width=100&height=100");
    ASSERT_TRUE(redirect.succeeded) << redirect.error;
    // The transport hands back the redirect itself instead of following it, so the test reads the
    // Location header and fetches the picture in a second step.
    EXPECT_EQ(redirect.statusCode, 302);
    EXPECT_NE(redirect.headers.find("Location: " + base + "/pictures/100000000000003.jpg\r\n"), std::string::npos)
        << redirect.headers;

    const engine::HttpResponse picture = fetch(base + "/pictures/100000000000003.jpg");
    ASSERT_EQ(picture.statusCode, 200);
    const auto image = engine::Image::decode(std::vector<uint8_t>(picture.body.begin(), picture.body.end()));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), 100);
    EXPECT_EQ(image->height(), 100);

    EXPECT_EQ(fetch(base + "/../etc/passwd").statusCode, 404);
}

// The demo addresses have to win over the player's own site while the game runs, yet the settings
// file must still hold the player's value and none of the demo's.
TEST_F(DemoHostTest, ThePageAddressesHoldForTheRunAndAreNeverStored) {
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setString(MakerPages::SITE_KEY, "https://maker.example/");  // the player's own
    pointMakerPagesAtDemoHost();
    pointSocialGraphAtDemoHost();
    const std::string base = HostAutomation::demoGraphBase();
    EXPECT_EQ(MakerPages::moreAppsUrl().rfind(base + "/index1.html?app=", 0), 0u) << MakerPages::moreAppsUrl();
    EXPECT_EQ(MakerPages::dataPageUrl("license"), base + "/license");
    EXPECT_EQ(settings->getString(SyncHelper::GRAPH_ENDPOINT_KEY), base);

    // Flushing and reading the file back checks what is really on disk; the getters alone would
    // show the demo addresses.
    ASSERT_TRUE(settings->flush());
    const engine::ValueMap stored = engine::Plist::loadMap(settings->getFilePath());
    EXPECT_EQ(stored.at(MakerPages::SITE_KEY).asString(), "https://maker.example/");
    EXPECT_EQ(stored.count(MakerPages::DATA_SITE_KEY), 0u);
    EXPECT_EQ(stored.count(SyncHelper::GRAPH_ENDPOINT_KEY), 0u);
    // The listing of all settings leaves the demo's address out too, although lookups by key see
    // it.
    EXPECT_EQ(settings->getAll().count(MakerPages::DATA_SITE_KEY), 0u);
}

TEST_F(DemoHostTest, ServesTheThreePagesWithLinksThatFollowTheirRules) {
    const std::string base = HostAutomation::demoGraphBase();
    testsupport::CannedHttp pages;
    auto shown = [&](const std::string& path) {
        const engine::HttpResponse response = fetch(base + path);
        EXPECT_EQ(response.statusCode, 200) << path;
        // The body fetched from the real server is served again from the canned one, so the web
        // view can show the page within a single frame instead of waiting on the network.
        pages.serve(base + path, response.body);
        engine::RefPtr<engine::WebView> view = engine::WebView::create();
        view->setContentSize(engine::Size(560, 700));
        view->loadURL(base + path);
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        EXPECT_EQ(view->getPageState(), engine::WebView::PageState::Shown) << path;
        return view;
    };

    auto licence = shown("/license");
    const std::string text = licence->getPageText();
    // Four line breaks mean at least five lines of text, counting any blank ones.
    EXPECT_GE(std::count(text.begin(), text.end(), '\n'), 4) << "a title and paragraphs: " << text;

    auto partners = shown("/ad_consent");
    ASSERT_GE(partners->getLinks().size(), 2u);
    for (const auto& link : partners->getLinks()) {
        EXPECT_EQ(link.url.rfind(base + "/partners/", 0), 0u) << "a plain web address: " << link.url;
        EXPECT_EQ(fetch(link.url).statusCode, 200) << link.url;
    }

    auto moreApps = shown("/index1.html");
    // A link made for the game is the scheme, a colon and then either the word back or a full
    // https address, which is how the two counts below tell them apart.
    const std::string scheme = std::string(MakerPages::SCHEME_DEFAULT) + ":";
    int storeLinks = 0, backLinks = 0;
    for (const auto& link : moreApps->getLinks()) {
        EXPECT_EQ(link.url.rfind(scheme, 0), 0u) << link.url;
        backLinks += link.url == scheme + "back" ? 1 : 0;
        // A store link counts only if it has text, since a link without any gives the player
        // nothing to read.
        storeLinks += link.url.rfind(scheme + "https://", 0) == 0 && !link.text.empty() ? 1 : 0;
    }
    EXPECT_EQ(backLinks, 1);
    EXPECT_GE(storeLinks, 2);
}

}  // namespace
