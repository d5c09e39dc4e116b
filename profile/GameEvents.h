#pragma once

#include <functional>
#include <string>

namespace engine {
class EventListenerCustom;
}  // namespace engine

// The game's custom events, each named once here with the type of what it carries. They are
// posted and heard only through the helpers below: a post delivers at once (every listener has
// run when it returns) and a listener is handed the payload in its own type.
namespace GameEvents {

template <typename Payload>
struct GameEvent {
    const char* name;
};

// The application goes to the background (the puzzle scene saves its board).
inline constexpr GameEvent<void> GOING_BACKGROUND{"GOING_BACKGROUND"};
// The coin balance changed and should be shown (addCoins with notify).
inline constexpr GameEvent<void> COINS_CHANGED{"COINS_CHANGED_NOTIFICATION"};
// The host restored a profile ahead of the device's: coins and position may have moved.
inline constexpr GameEvent<void> PROFILE_RESTORED{"PROFILE_RESTORED_NOTIFICATION"};
// A rewarded video was watched; carries its placement name.
inline constexpr GameEvent<std::string> FREE_HINT_BY_AD{"FREE_HINT_BY_AD_NOTIFICATION"};
// The social store saved an avatar picture.
inline constexpr GameEvent<void> IMAGE_DOWNLOADED{"IMAGE_DOWNLOADED_NOTIFICATION"};
// The social store's scores list or cool-down changed.
inline constexpr GameEvent<void> SCORE_LOADED{"SCORE_LOADED_NOTIFICATION"};
// The social store's inbox changed.
inline constexpr GameEvent<void> MESSAGES_UPDATED{"MESSAGES_UPDATED_NOTIFICATION"};
// The host asks the social overlay to open on one of its tabs.
inline constexpr GameEvent<void> SHOW_FRIENDS_WINDOW{"SHOW_FRIENDS_WINDOW"};
inline constexpr GameEvent<void> SHOW_MESSAGES_WINDOW{"SHOW_MESSAGES_WINDOW"};
// A solution sent for a friend has been delivered.
inline constexpr GameEvent<void> SOLVED_FINISHED{"SOLVED_FINISHED_NOTIFICATION"};

void post(GameEvent<void> event);
// The text travels as NUL-terminated characters alive until the post returns.
void post(GameEvent<std::string> event, const std::string& text);

// A listener for the event, not yet added: the caller adds it with the priority it needs.
engine::EventListenerCustom* listener(GameEvent<void> event, std::function<void()> heard);
// An event posted without its text is not handed on.
engine::EventListenerCustom* listener(GameEvent<std::string> event, std::function<void(const std::string&)> heard);

// A listener added at once at fixed priority 1; it stays until the caller removes it.
engine::EventListenerCustom* listen(GameEvent<void> event, std::function<void()> heard);

}  // namespace GameEvents
