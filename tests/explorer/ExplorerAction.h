#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// One thing a player, the phone or the host does to the game, as the explorer plays it. The
// two numbers are the kind's own (see Kind); any values are valid, they are taken modulo
// what the kind allows, so random and fuzzed inputs always mean something.
struct ExplorerAction {
    enum class Kind : uint8_t {
        TapNode,     // a: which of the visible nodes that listen for touches
        TapPoint,    // a, b: a point of the screen
        DoubleTap,   // a: which node; b: the gap, 0.05 to 0.15 s
        Back,
        Background,
        Foreground,
        Host,        // a: which callback (HostEvent); b: its argument
        ClockMove,   // a: how far the wall clock jumps
        Wait,        // a: how long, up to 2 s
        KillAndRestart,
        WritesFail,  // a: the folder is full (even) or read-only (odd) from now on
        WritesWork,  // writes go through again; the game's retry is waited for
        Count
    };
    // The host's callbacks the explorer sends.
    enum class HostEvent : uint8_t {
        ConsentPrompt,
        VideoReward,  // b: the placement
        Purchase,     // b: the pack
        GiveCoins,    // b: the amount
        FriendGift,
        FriendAsksForHelp,  // b: the position
        SolveFinished,
        Restore,  // b: how far ahead of the device, and the coins
        OpenMessages,
        OpenFriends,
        Tweet,
        Share,
        Login,
        Count
    };

    Kind kind = Kind::Wait;
    uint32_t a = 0;
    uint32_t b = 0;

    // "tap node 3", "host purchase pack 2", ... for counterexamples and logs.
    std::string describe() const;

    // A sequence read from raw bytes, three bytes an action (kind, a, b); a short tail is dropped.
    static std::vector<ExplorerAction> fromBytes(const uint8_t* data, size_t size);

    // The amounts the game's own parts may move the coins by, apart from the reward for a
    // solved puzzle (1): hint prices, packs, one-time rewards, gifts, daily rewards and the
    // amounts the explorer's host gives.
    static std::vector<int> coinAmounts();
    static constexpr int kPuzzleReward = 1;
    // What GiveCoins gives, by its argument.
    static int giveCoinsAmount(uint32_t b);
};

std::ostream& operator<<(std::ostream& os, const ExplorerAction& action);
