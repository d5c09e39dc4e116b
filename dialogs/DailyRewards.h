#pragma once

#include <array>
#include <string>

#include "dialogs/DialogFrame.h"
#include "engine/nodes/Layer.h"

class GameHelper;
namespace engine {
class Label;
class Node;
class Sprite;
class Touch;
class Event;
}  // namespace engine

// The daily-reward card: shows the streak, counts down to the next claim window and pays the
// claim. Each showing creates a new dialog (local z-order 2, tag TAG) that removes itself
// when hidden; while it is in the scene it refreshes itself every second. The card's nodes
// are named for scripts and tests: "card" and on it "earned", "tick-1".."tick-5", "message",
// "button", "claim" and "close".
class DailyRewards : public engine::Layer {
public:
    static constexpr int TAG = 6;

    static DailyRewards* createDialog();
    bool init() override;

    void show();
    // Every caller passes 0: shrink, then remove the dialog from its parent.
    void hide(int mode);
    void addEvents();

    // Brings the labels and ticks up to the clock; restarts a missed streak.
    void updateDailyRewards();

    // "hh:mm:ss" of a remaining time in seconds; hours are not capped at 24.
    static std::string formatCountdown(int seconds);

    void onEnter() override;
    void onExit() override;

private:
    void onDialogTouchEvent(engine::Touch* touch, engine::Event* event);
    void claim();

    DialogFrame _frame;  // the dim layer, the card at its scale, the blocker and the close hotspot
    GameHelper* _profile = nullptr;
    engine::Label* _earnedLabel = nullptr;
    std::array<engine::Sprite*, 5> _ticks{};
    engine::Label* _messageLabel = nullptr;
    engine::Label* _buttonLabel = nullptr;
    engine::Sprite* _claimArea = nullptr;
    bool _eventsAdded = false;
};
