#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Create.h"
#include "engine/events/EventKeyboard.h"
#include "engine/nodes/LayerColor.h"

namespace engine {
class Event;
class Label;
class Layer;
class Sprite;
class Touch;
class WebView;
}  // namespace engine

// The side menu of the puzzle and help scenes: a 350-unit panel that slides in from the right
// over a darkened screen, opened by a tap on the menu area at the top right or by dragging it
// in from the right edge, closed by its header, a tap on the dark area, a drag to the right or
// the Back key. Choices that need a dialog of the owning scene go to its callback; the others
// are carried out here. Rows are tagged by their EventType value (the header 1, home 2, ...).
class SlideMenu : public engine::LayerColor {
public:
    enum class EventType {
        MENU_HEADER = 1,
        MENU_HOME = 2,
        MENU_STORE = 3,
        MENU_ACHIEVEMENTS = 4,
        MENU_TWEET = 5,
        MENU_FB_SHARE = 6,
        MENU_MORE_APPS = 7,
        MENU_RATE = 8,
        MENU_SHARE = 9,
        MENU_DAILY_REWARDS = 10,
        MENU_SETTINGS = 11,
        MENU_DATA_SETTINGS = 12,
    };
    // The values also by their short names (Owner::VALUE), as every caller spells them.
    static constexpr EventType MENU_HEADER = EventType::MENU_HEADER;
    static constexpr EventType MENU_HOME = EventType::MENU_HOME;
    static constexpr EventType MENU_STORE = EventType::MENU_STORE;
    static constexpr EventType MENU_ACHIEVEMENTS = EventType::MENU_ACHIEVEMENTS;
    static constexpr EventType MENU_TWEET = EventType::MENU_TWEET;
    static constexpr EventType MENU_FB_SHARE = EventType::MENU_FB_SHARE;
    static constexpr EventType MENU_MORE_APPS = EventType::MENU_MORE_APPS;
    static constexpr EventType MENU_RATE = EventType::MENU_RATE;
    static constexpr EventType MENU_SHARE = EventType::MENU_SHARE;
    static constexpr EventType MENU_DAILY_REWARDS = EventType::MENU_DAILY_REWARDS;
    static constexpr EventType MENU_SETTINGS = EventType::MENU_SETTINGS;
    static constexpr EventType MENU_DATA_SETTINGS = EventType::MENU_DATA_SETTINGS;
    using Callback = std::function<void(EventType)>;

    static constexpr float PANEL_WIDTH = 350;
    static constexpr float OPEN_X = 290;
    static constexpr float CLOSED_X = 640;
    static constexpr int DARK_OPACITY = 160;
    // Width of the strip at the right edge of the screen where a drag may open the menu.
    static constexpr float EDGE_STRIP = 14;
    // A drag past half the panel's reach opens or closes it on release.
    static constexpr float SNAP_DISTANCE = 175;
    // A release on the dark area that moved less than this is a tap.
    static constexpr float TAP_SLOP = 4;
    // How long after the Back key hid the more-apps view the menu still counts as visible.
    static constexpr int64_t VIEW_HIDING_WINDOW_MS = 250;

    // A closed menu; `dragAllowed` lets drags move the panel.
    static SlideMenu* create(bool dragAllowed);
    virtual bool init(bool dragAllowed);
    virtual bool getEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    // Replaces any earlier callback.
    void registerCallback(Callback callback) { _callback = std::move(callback); }
    void showSlideMenu();
    void hideSlideMenu(bool withSound);
    void showMoreApps();
    // True while the panel is open, and during the 250 ms after the Back key hid the more-apps
    // view (so that press does not also leave the owning scene).
    bool isOpenOrJustHidden() const;

    bool isOpen() const { return _open; }
    bool offersDataSettings() const { return _dataSettingsOffered; }
    engine::LayerColor* panel() const { return _panel; }
    engine::LayerColor* darkLayer() const { return _dark; }
    engine::Layer* menuArea() const { return _menuArea; }
    engine::Sprite* shadow() const { return _shadow; }
    engine::WebView* moreAppsView() const { return _moreAppsView; }
    // The row of a choice, or null.
    engine::LayerColor* row(EventType choice) const;

protected:
    friend class engine::Creator;
    SlideMenu() = default;

private:
    // Only init(dragAllowed) builds the menu; the engine's own stays out of reach.
    using engine::LayerColor::init;

    struct Row {
        EventType choice;  // also the row's tag
        const char* icon;
        const char* textKey;
        float fontSize;
    };

    void addRow(const Row& item, float y, float height, const engine::Vec2& iconAt, const engine::Vec2& labelAt);
    void setRowHighlighted(int tag, bool highlighted);
    bool onRowTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchSlideMenuItems(engine::Touch* touch, engine::Event* event);
    void chooseRow(int tag);
    bool onDragBegan(engine::Touch* touch, engine::Event* event);
    void onDragMoved(engine::Touch* touch, engine::Event* event);
    void onDragEnded(engine::Touch* touch, engine::Event* event);
    // Moves the panel to `x` and fades the dark layer to `opacity` over `seconds`.
    void slidePanel(float x, int opacity, float seconds);
    void setOpenLater(bool open);
    void later(const char* key, std::function<void()> work);
    static int64_t nowMs();

    Callback _callback;
    bool _dragAllowed = false;
    bool _enabled = true;
    bool _open = false;
    float _dragDistance = 0;
    int _highlightedTag = 0;
    bool _dataSettingsOffered = false;
    // Milliseconds of game time; far in the past until the view was first hidden.
    int64_t _viewHidingTime = INT64_MIN / 2;
    // Nodes of the scene graph.
    engine::Layer* _menuArea = nullptr;
    engine::LayerColor* _dark = nullptr;
    engine::LayerColor* _panel = nullptr;
    engine::Sprite* _shadow = nullptr;
    std::vector<engine::LayerColor*> _rows;
    engine::WebView* _moreAppsView = nullptr;
};
