#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Vec2.h"
#include "puzzle/GameScene.h"
#include "support/GameTest.h"

// The puzzle scene of a fresh install, on the virtual clock, with the recording host: the
// assets are the repository's own but for the level files, which come from fixturePuzzle.
class PuzzleSceneTest : public testsupport::GameTest {
public:
    // A screen class as the launch picks it, with its design height (for useScreen).
    struct ScreenClass {
        int type;
        bool tall;
        float height;
        const char* name;
    };
    // The five: classes 0, 1, 3 and 2, and 2 with the tall-screen flag.
    static constexpr ScreenClass kScreenClasses[] = {
        {0, false, 854, "class 0"}, {1, false, 960, "class 1"}, {3, false, 1048, "class 3"},
        {2, false, 1136, "class 2"}, {2, true, 1386.67f, "class 2 tall"}};

    struct Puzzle {
        std::string answer;
        std::vector<std::string> images;
        bool ordered = true;
    };
    // The fixture's puzzle at a position: 1 + p mod 3 pictures, unordered when p mod 4 = 1.
    static Puzzle fixturePuzzle(int position);

protected:
    void SetUp() override;

    // A screen class and design height for the next scene (default class 3, 640 x 1048).
    void useScreen(int screenType, bool tallScreen, float height);
    // As if the game had been started at this position before.
    void startAt(int position);
    // Builds the puzzle scene and runs it, as the home scene's play button does.
    GameScene* openScene();
    // Runs the scene in place of the running one (if any) and lets one frame pass.
    void runScene(engine::Scene* next);
    // Replaces the running scene by an empty one and lets the change happen.
    void leaveScene();
    // As if the process ended and started again: every singleton and the engine afresh,
    // the writable folder kept.
    void restart();
    GameScene* scene() const;

    void advance(float seconds);
    void tap(const engine::Vec2& world);
    // World centre of a node drawn with its anchor at its position.
    static engine::Vec2 centreOf(const engine::Node* node);
    // The board's first keypad tile showing the picture that is not in a slot (or, if placed is
    // set, that is in one); null when there is none.
    static Emoji* tileOn(const PuzzleBoard* board, const std::string& id, bool placed = false);
    // Taps the board's keypad tile of the picture and waits for its flight to end (0.5 s).
    void placeOn(const PuzzleBoard* board, const std::string& id);
    // The same on the puzzle scene.
    Emoji* tile(const std::string& id, bool placed = false) const { return tileOn(&scene()->board(), id, placed); }
    void place(const std::string& id) { placeOn(&scene()->board(), id); }
    // Places the current puzzle's pictures in order and waits until continue is offered.
    void solve();
    void tapContinue();

    std::vector<std::string> sounds() const;
    void clearSounds();
    std::filesystem::path savedBoardPath() const;

    std::filesystem::path _assets;
    std::filesystem::path _data;
    int _screenType = 3;
    bool _tallScreen = false;
    float _height = 1048;
};
