#pragma once

// What a button of the social overlay does; its value is the button's tag.
enum class SocialAction {
    INVITE_FRIENDS = 1,
    SEND_COINS = 3,
    CONNECT = 4,
    HELP_FRIEND = 5,
    CLAIM_COINS = 6,
    SEND_REQUESTED_COINS = 7,
    REQUEST_COINS = 8,
    SEND_TO_ALL = 9,
    REQUEST_FROM_ALL = 10,
    INSTALL_APP = 11,
    CLAIM_DAILY_REWARD = 12,
    VIEW_SOLUTION = 13,
    INVITE_TO_PLAY = 14,
};
