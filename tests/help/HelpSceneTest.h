#pragma once

#include <string>
#include <vector>

#include "PuzzleSceneTest.h"
#include "engine/recording/RecordingSystem.h"
#include "help/HelpScene.h"

// The help scene on the puzzle tests' catalogue (fixturePuzzle), on the virtual clock, with the
// recording host and message boxes recorded.
class HelpSceneTest : public PuzzleSceneTest {
public:
    static constexpr const char* kFriend = "10001";
    static constexpr const char* kMessage = "req_7";

protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the help scene and runs it, as the messages tab does.
    HelpScene* openHelp(HELP_ACTION mode, int level);
    HelpScene* help() const;
    // Whether the running scene is still the help scene (not one it went to).
    bool helpIsRunning() const;

    // The help scene's first keypad tile of the picture, in a slot or not.
    Emoji* helpTile(const std::string& id, bool placed = false) const { return tileOn(&help()->board(), id, placed); }
    // Taps the keypad tile of the picture and waits for its flight to end (0.5 s,
    // less than the puzzle scene's pause after a wrong row).
    void placeTile(const std::string& id) { placeOn(&help()->board(), id); }
    void backKey();
    // Taps the centre of the first visible label under the node showing the text.
    void tapLabel(engine::Node* root, const std::string& text);
    // The stored inbox's message ids, in order.
    std::vector<std::string> storedMessageIds() const;
    // The message boxes shown, as "message|title".
    std::vector<std::string> messageBoxes() const;

    mutable engine::RecordingSystem system;
};
