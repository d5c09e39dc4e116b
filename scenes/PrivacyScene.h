#pragma once

#include <string>

#include "engine/base/Create.h"
#include "engine/events/EventKeyboard.h"
#include "engine/nodes/LayerColor.h"

namespace engine {
class Event;
class Ref;
class Scene;
}  // namespace engine

// The terms of use and the personalised-advertising consent. Terms mode (at start, while the
// host's consent request is unanswered) shows the terms and then the consent screen; consent
// mode (from the data settings) shows only the consent screen. Either answer on the consent
// screen goes to the host and on to the home scene. Buttons are named "terms_accept",
// "terms_decline", "accept" and "decline".
class PrivacyScene : public engine::LayerColor {
public:
    static constexpr int kSceneTag = 5;
    // How long the white screen stays empty before the first screen is built.
    static constexpr float kFirstScreenDelay = 0.3f;
    // How long the consent screen's buttons ignore taps after it appears, so that a double
    // tap on the terms screen's accept cannot answer a consent the player never saw.
    static constexpr float kConsentTapDelay = 0.5f;

    static constexpr const char* TERMS_TITLE = "Terms & Conditions";
    static constexpr const char* TERMS_BODY =
        "We want you to know how our service works and why we need your\nregistration details. If you do not "
        "comply with these new terms we\nunfortunately cannot allow you to play the game. By agreeing, you\n"
        "confirm you are over the age of 16 and accept our Terms of Use.";
    static constexpr const char* CONSENT_TITLE = "Ad Consent";
    static constexpr const char* CONSENT_INTRODUCTION =
        "This app personalizes your advertising experience. Below is\na list of partners we use to provide "
        "relevant advertising messages.";
    static constexpr const char* CONSENT_BODY =
        "By agreeing below, you are consenting to allow us to share your data\nwith our advertising partners "
        "in order to provide you with personalized\nadvertisements. I understand that I can withdraw my "
        "consent at any\ntime from within the Data Settings of the game.";
    static constexpr const char* REFUSAL =
        "If you do not comply with these new terms, we unfortunately cannot allow you to play the game.";

    // A scene tagged 5 holding one PrivacyScene; `consentMode` true shows only the consent screen.
    static engine::Scene* createScene(bool consentMode);
    static PrivacyScene* create(bool consentMode);

    // Takes the mode, then builds the scene (init).
    bool init(bool consentMode);
    bool init() override;
    void onEnter() override;

    void showTermsAndConditions();
    // Removes every child, then builds the consent screen.
    void showAdConsent();
    void handleClick(engine::Ref* sender);
    // Replaces the running scene by a new home scene.
    void showNextScene();
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    bool isConsentMode() const { return _consentMode; }

protected:
    friend class engine::Creator;
    PrivacyScene();

private:
    void addTitle(const char* text, float y);
    void addText(const char* text, float x, float y);
    // The two buttons; they take taps at once, or only after `tapDelay` seconds.
    void addButtons(const char* declineName, const char* acceptName, float y, float tapDelay = 0);
    void answerConsent(bool accepted);

    float _width = 0;
    float _height = 0;
    bool _consentMode = false;
};
