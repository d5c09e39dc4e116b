#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/base/Vec2.h"
#include "profile/GameHelper.h"
#include "support/GameTest.h"

// A dialog over a plain running scene on the virtual clock, with the repository's w800 assets,
// the recording host and recording audio. The screen is class 3 (640 x 1048) unless a test
// picks another before adding its dialog.
class DialogTest : public testsupport::GameTest {
protected:
    void SetUp() override;

    // Screen class and design height for the dialogs added after this call.
    void useScreen(SCREENTYPE type, float height);
    // Adds a dialog to the running scene with z-order 2, as the scenes do.
    template <typename T>
    T* add(T* dialog) {
        EXPECT_NE(dialog, nullptr);
        if (dialog) layer->addChild(dialog, 2);
        return dialog;
    }

    // Runs frames of 1/60 s until `seconds` of virtual time have passed.
    void advance(float seconds);
    void tap(const engine::Vec2& world);
    void tap(const engine::Node* node) { tap(centreOf(node)); }
    // A touch that begins at `from` and ends at `to`.
    void slide(const engine::Vec2& from, const engine::Vec2& to);
    void pressBack();

    // The first node of that name under `root`, depth first; null when there is none.
    static engine::Node* find(const engine::Node* root, const std::string& name);
    // Like find, but fails the test when the node is missing.
    static engine::Node* get(const engine::Node* root, const std::string& name);
    static engine::Vec2 centreOf(const engine::Node* node);
    // The node's own rectangle in world units (x, y, width, height).
    static engine::Rect worldRect(const engine::Node* node);
    // A point of the screen that no dialog box covers.
    static engine::Vec2 outside() { return engine::Vec2(20, 20); }

    std::vector<std::string> sounds() const { return soundsPlayed(); }
    // The host calls made since the last look.
    std::vector<testsupport::HostCall> takeCalls();

    GameHelper* profile = nullptr;
    engine::Layer* layer = nullptr;  // the running scene's content

private:
    void startScene();
    float _height = 1048;
    int _touchId = 0;
    size_t _callsSeen = 0;
};
