#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameEmbedding.h"
#include "desktop/RunnerHooks.h"
#include "engine/events/Touch.h"
#include "engine/base/Vec2.h"

namespace engine {
class RecordingLog;
}
class VirtualClock;

// Runs an automation script against the running game, one command a line, on virtual time
// (1/60 s frames), printing JSON to `out`. Commands:
//   wait S · settle · tap X Y · press X Y · move X Y · release X Y · drag X1 Y1 X2 Y2 S ·
//   tap-text TEXT · tap-node NAME · key back · background · foreground · clock set EPOCH ·
//   clock +S · native METHOD ARG... · answer METHOD VALUE · print scene · print state ·
//   print calls · print sounds · print system · screenshot FILE.png
// Coordinates are design units, y up. The first failing line stops the run; its error names
// the line. A game that asks to quit (Director::end) ends the run after that line.
class ScriptRunner {
public:
    struct Environment {
        RunnerHooks hooks;
        // From the game's entry: one frame of dt seconds (the window also polls and presents
        // here), and the application's going to the background and coming back.
        GameEmbedding::Controls game;
        int frameWidth = 720;  // screenshot size, pixels
        int frameHeight = 1280;
        engine::RecordingLog* sounds = nullptr;  // null: `print sounds` prints nothing
        engine::RecordingLog* system = nullptr;
        std::ostream* out = nullptr;
    };

    explicit ScriptRunner(Environment environment);
    ~ScriptRunner();

    // True when every line ran; otherwise `error` is "line N: ...".
    bool run(std::istream& script, std::string& error);
    // One line (numbering is the caller's); false with a message in `error`.
    bool runLine(const std::string& line, std::string& error);

    static constexpr float kFrame = 1.0f / 60;

private:
    // What a command takes: any words (its handler checks them), a fixed count of numbers or of
    // words, or at least one word.
    enum class Arguments { Any, Numbers, Words, AtLeastOne };
    struct Command;
    // One line being run: its command, its words, the text after the command, and the words as
    // numbers when the command takes numbers.
    struct Call {
        const Command* command;
        const std::vector<std::string>& args;
        const std::string& rest;
        std::vector<double> numbers;
    };
    // A command: its name, its usage (shown in "expected ..." errors), the arguments it takes
    // (`count` of them for Numbers and Words) and what it does; false with a message in `error`.
    struct Command {
        const char* name;
        const char* usage;
        Arguments arguments;
        size_t count;
        std::function<bool(ScriptRunner&, const Call&, std::string& error)> handler;
    };
    static const std::vector<Command>& commands();
    // "expected " and the call's usage.
    static bool expected(const Call& call, std::string& error);

    bool execute(const std::string& name, const std::vector<std::string>& args, const std::string& rest,
                 std::string& error);
    // The handlers of the commands of the same names (`settle`, `tap` and `clock` add "Command":
    // helpers have those names); touchThenFrame serves press, move and release, switchTo
    // background and foreground.
    bool wait(const Call& c, std::string& error);
    bool settleCommand(const Call& c, std::string& error);
    bool tapCommand(const Call& c, std::string& error);
    bool touchThenFrame(engine::Touch::Phase phase, const Call& c);
    bool drag(const Call& c, std::string& error);
    bool tapText(const Call& c, std::string& error);
    bool tapNode(const Call& c, std::string& error);
    bool key(const Call& c, std::string& error);
    bool switchTo(const std::function<void()>& change);
    bool clockCommand(const Call& c, std::string& error);
    bool native(const Call& c, std::string& error);
    bool answer(const Call& c, std::string& error);
    bool print(const Call& c, std::string& error);

    void frames(float seconds);
    void touch(engine::Touch::Phase phase, const engine::Vec2& at);
    void tap(const engine::Vec2& at);
    bool settle();
    bool screenshot(const std::string& path, std::string& error);
    std::string stateJson();
    void printLog(engine::RecordingLog* log);
    VirtualClock& clock();

    Environment _env;
    std::unique_ptr<VirtualClock> _clock;
};
