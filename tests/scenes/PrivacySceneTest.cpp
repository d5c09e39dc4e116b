/*
 * Walks through the terms and consent screens and checks what is reported to the host, what stays
 * in the settings and which scene comes next. Terms mode starts from a stored show_terms flag that
 * the splash acts on; consent mode replaces the running scene with createScene(true). Either way
 * the first screen appears only after kFirstScreenDelay, and the consent buttons take taps only
 * after kConsentTapDelay, so a test has to advance past both before it can answer. Web pages are
 * checked through the web view's text and links and through the recorded openUrl entries.
 */
#include "engine/nodes/Director.h"
#include "engine/storage/Settings.h"
#include "engine/pages/WebView.h"
#include "scenes/MakerPages.h"
#include "scenes/PrivacyScene.h"
#include "scenes/SceneTest.h"
#include "support/CannedHttp.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PrivacySceneTest : public SceneTest {
protected:
    // The terms scene as the splash shows it after a consent request of an earlier run.
    void startOnTerms() {
        // The flag has to be set before the launch, because the splash picks the next scene during
        // it.
        engine::Settings::getInstance()->setBool("show_terms", true);
        launchPastSplash();
        ASSERT_EQ(sceneTag(), PrivacyScene::kSceneTag);
        advance(PrivacyScene::kFirstScreenDelay);
    }
    // The consent screen as the data settings open it.
    void startOnConsent() {
        launchPastSplash();
        // The argument true selects consent mode. The scene takes over on the next frame, and only
        // then does the wait for its first screen begin.
        engine::Director::getInstance()->replaceScene(PrivacyScene::createScene(true));
        frame();
        advance(PrivacyScene::kFirstScreenDelay);
    }
    // Looks only at the direct children of the scene's first child and returns the first web view,
    // or null. Ask again after a change of screen, since each screen shows its own page.
    engine::WebView* pageView() const {
        for (engine::Node* child : running()->getChildren().at(0)->getChildren())
            if (auto* view = dynamic_cast<engine::WebView*>(child)) return view;
        return nullptr;
    }
    // Taps the middle of the first link with exactly this text. A missing link is recorded as a
    // failure, but the calling test runs on.
    void tapLink(const engine::WebView& view, const std::string& text) {
        for (const auto& link : view.getLinks())
            if (link.text == text) return tap({link.rect.getMidX(), link.rect.getMidY()});
        ADD_FAILURE() << "no link " << text;
    }
    void click(const char* name) {
        engine::Node* button = find(name);
        // The assertion leaves click before a null button is used; it does not end the calling
        // test.
        ASSERT_NE(button, nullptr) << name;
        tap(centreOf(button));
    }
};

TEST_F(PrivacySceneTest, TheScreenStaysEmptyForTheFirstMoment) {
    launchPastSplash();
    engine::Director::getInstance()->replaceScene(PrivacyScene::createScene(false));
    frame();
    ASSERT_EQ(sceneTag(), PrivacyScene::kSceneTag);
    // Stops one frame before the delay ends, so the frame() below is the one that brings up the
    // buttons.
    advance(PrivacyScene::kFirstScreenDelay - 1.0f / 60);
    EXPECT_EQ(find("terms_accept"), nullptr);
    frame();
    EXPECT_NE(find("terms_accept"), nullptr);
    EXPECT_NE(label(PrivacyScene::TERMS_TITLE), nullptr);
    EXPECT_THAT(system("webLoad", "url"), ElementsAre(MakerPages::dataPageUrl("license")));
}

TEST_F(PrivacySceneTest, DecliningTheTermsShowsTheRefusalAndKeepsTheScreen) {
    startOnTerms();
    click("terms_decline");
    EXPECT_THAT(system("messageBox", "message"), ElementsAre(PrivacyScene::REFUSAL));
    EXPECT_THAT(system("messageBox", "title"), ElementsAre(""));
    // A scene change would take effect on the next frame, so one has to pass before the scene tag
    // proves anything.
    frame();
    EXPECT_EQ(sceneTag(), PrivacyScene::kSceneTag);
    EXPECT_NE(find("terms_accept"), nullptr);
    EXPECT_THAT(calls("notifyConsent"), IsEmpty());

    click("terms_accept");
    // No frame runs between the click and this check: accepting swaps the two screens within the
    // tap itself.
    EXPECT_EQ(find("terms_accept"), nullptr);
    EXPECT_NE(find("accept"), nullptr);
    EXPECT_NE(label(PrivacyScene::CONSENT_TITLE), nullptr);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Kivo_ButtonClick", "Kivo_ButtonClick"}));
}

TEST_F(PrivacySceneTest, EitherConsentAnswerIsReportedClearsTheTermsAndGoesHome) {
    const struct {
        const char* button;
        const char* reported;
    } cases[] = {{"accept", "1"}, {"decline", "0"}};
    for (const auto& answer : cases) {
        SCOPED_TRACE(answer.button);
        testsupport::RecordingHost::reset();
        engine::Settings::getInstance()->setBool("show_terms", true);
        // restartGame reads the settings again, so the flag is written out first to be there for
        // the new start.
        engine::Settings::getInstance()->flush();
        restartGame();
        advance(PrivacyScene::kFirstScreenDelay);
        click("terms_accept");
        advance(PrivacyScene::kConsentTapDelay);
        click(answer.button);
        EXPECT_THAT(calls("notifyConsent"), ElementsAre(ElementsAre(answer.reported)));
        // The default is true, so a missing value would fail too: the flag must really read false.
        EXPECT_FALSE(engine::Settings::getInstance()->getBool("show_terms", true));
        frame();
        EXPECT_EQ(sceneTag(), 1);
    }
}

TEST_F(PrivacySceneTest, AfterDecliningTheNextStartGoesStraightHome) {
    startOnTerms();
    click("terms_accept");
    advance(PrivacyScene::kConsentTapDelay);
    click("decline");
    // The settings are read anew here, so reaching the home scene shows that declining, like
    // accepting, ends the request for the terms.
    restartGame();
    EXPECT_EQ(sceneTag(), 1);
}

TEST_F(PrivacySceneTest, TheConsentButtonsIgnoreTapsForTheirFirstHalfSecond) {
    for (const bool consentMode : {false, true}) {
        SCOPED_TRACE(consentMode ? "consent mode" : "a double tap on the terms' accept");
        testsupport::RecordingHost::reset();
        if (consentMode) {
            startOnConsent();
        } else {
            startOnTerms();
            // The second tap of a double tap lands where the consent screen's accept now lies.
            const engine::Vec2 finger = centreOf(find("terms_accept"));
            // The first tap puts up the consent screen at once, with its accept button under the
            // same finger. The second tap must not count as consent.
            tap(finger);
            ASSERT_TRUE(find("accept")->getBoundingBox().containsPoint(finger));  // the layer is the screen
            tap(finger);
        }
        click("accept");
        // The clicks lie at both ends of the blocked time: accept at its start, decline one frame
        // before it is over. The next frame completes the delay, and the accept after it is the
        // only answer reported.
        advance(PrivacyScene::kConsentTapDelay - 1.0f / 60);
        click("decline");
        EXPECT_THAT(calls("notifyConsent"), IsEmpty());
        frame();
        EXPECT_EQ(sceneTag(), PrivacyScene::kSceneTag);
        click("accept");
        EXPECT_THAT(calls("notifyConsent"), ElementsAre(ElementsAre("1")));
    }
}

TEST_F(PrivacySceneTest, BackQuitsInTermsModeFromEitherScreen) {
    startOnTerms();
    back();
    EXPECT_TRUE(endRequested());
    // No answer was given, so the new start shows the terms again and Back can be tried from the
    // consent screen as well.
    restartGame();
    advance(PrivacyScene::kFirstScreenDelay);
    click("terms_accept");
    back();
    EXPECT_TRUE(endRequested());
    EXPECT_THAT(calls("notifyConsent"), IsEmpty());
}

TEST_F(PrivacySceneTest, BackInConsentModeGoesHomeWithoutAnAnswer) {
    // With the flag set, the launch lands on the terms scene, which startOnConsent then replaces.
    engine::Settings::getInstance()->setBool("show_terms", true);
    startOnConsent();
    ASSERT_NE(find("accept"), nullptr);
    back();
    frame();
    EXPECT_EQ(sceneTag(), 1);
    EXPECT_FALSE(endRequested());
    EXPECT_THAT(calls("notifyConsent"), IsEmpty());
    // The default is false here, so the check passes only if Back left the stored flag alone.
    EXPECT_TRUE(engine::Settings::getInstance()->getBool("show_terms", false));
    EXPECT_THAT(sounds(), testing::Contains("Kivo_ButtonClick"));
}

TEST_F(PrivacySceneTest, BothScreensShowTheSitesPagesAndOpenOnlyTheLinksTapped) {
    testsupport::CannedHttp http;
    engine::Settings::getInstance()->setString(MakerPages::DATA_SITE_KEY, "http://data.test/");
    // Both pages are served before the scene starts, since showing a screen loads its page.
    http.serve("http://data.test/license",
               "<html><body><p>Licence text.</p><p>Read the <a href=\"privacy.html\">privacy notice</a>.</p></body></html>");
    http.serve("http://data.test/ad_consent",
               "<html><body><ul><li><a href=\"/partners/one.html\">Partner One</a></li></ul></body></html>");
    startOnTerms();
    frame();
    engine::WebView* terms = pageView();
    ASSERT_NE(terms, nullptr);
    // Each paragraph becomes a line, and the link counts as plain text within it.
    EXPECT_EQ(terms->getPageText(), "Licence text.\nRead the privacy notice.");
    const engine::Rect area = terms->getBoundingBox();
    tap({area.getMidX(), area.getMinY() + 10});  // the page below its text
    EXPECT_THAT(system("openUrl", "url"), IsEmpty());
    tapLink(*terms, "privacy notice");
    EXPECT_THAT(system("openUrl", "url"), ElementsAre("http://data.test/privacy.html"));

    click("terms_accept");
    frame();
    engine::WebView* partners = pageView();
    ASSERT_NE(partners, nullptr);
    // Only a frame has passed since the terms were accepted: the delay on the consent buttons does
    // not hold back links.
    tapLink(*partners, "Partner One");
    // The log keeps growing, so the link opened from the terms is still the first entry.
    EXPECT_THAT(system("openUrl", "url"),
                ElementsAre("http://data.test/privacy.html", "http://data.test/partners/one.html"));
    EXPECT_EQ(sceneTag(), PrivacyScene::kSceneTag);
}

TEST_F(PrivacySceneTest, APlainWebLinkInThePartnerListOpensTheBrowser) {
    startOnConsent();
    engine::WebView* partners = nullptr;
    // Keeps the last web view among the children, where pageView stops at the first.
    for (engine::Node* child : running()->getChildren().at(0)->getChildren())
        if (auto* view = dynamic_cast<engine::WebView*>(child)) partners = view;
    ASSERT_NE(partners, nullptr);
    EXPECT_EQ(partners->getUrl(), MakerPages::dataPageUrl("ad_consent"));
    // The address goes to the browser, while the view keeps its own page and the scene stays.
    partners->navigate("http://partner.example/privacy");
    EXPECT_THAT(system("openUrl", "url"), ElementsAre("http://partner.example/privacy"));
    frame();
    EXPECT_EQ(sceneTag(), PrivacyScene::kSceneTag);
    EXPECT_EQ(partners->getUrl(), MakerPages::dataPageUrl("ad_consent"));
}

}  // namespace
