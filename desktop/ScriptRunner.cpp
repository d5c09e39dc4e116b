/*
 * Runs a script line by line: each line is parsed, its command looked up in one table, its
 * arguments checked against that table entry, and its handler called. Handlers act through the
 * Director, the hooks and the game controls in `_env`, and time moves only when they step the game
 * by `kFrame`, so a script's timing is counted in frames. A handler that fails returns false with
 * a message, which `run` prefixes with the line number before it stops. Searches for something to
 * tap end in a point, and the tap is sent there like one given by coordinates.
 */
#include "desktop/ScriptRunner.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>

#include "desktop/JsonValues.h"
#include "desktop/SceneDump.h"
#include "desktop/ScriptLine.h"
#include "desktop/VirtualClock.h"
#include "engine/base/Clock.h"
#include "engine/nodes/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/network/HttpClient.h"
#include "engine/text/Label.h"
#include "engine/recording/RecordingLog.h"
#include "engine/nodes/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/drawing/TextureCache.h"
#include "engine/pages/WebView.h"
#include "engine/backend/sdl/SoftwareScreen.h"

namespace {

using rapidjson::Value;

// Takes the text only if strtod consumes all of it, so "12px" fails. The empty string needs its
// own test because there `end` already points at the terminator, and isfinite turns away "inf",
// "nan" and overflows such as "1e999".
bool toNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(out);
}

// Reads the numbers a command takes; the error names the command's form.
bool numbers(const std::vector<std::string>& args, size_t count, const char* form, std::vector<double>& out,
             std::string& error) {
    // On failure `out` may hold the numbers before the bad one: "tap 10 x" leaves 10 in it.
    // Callers use it only after true is returned.
    out.clear();
    if (args.size() != count) {
        error = std::string("expected ") + form;
        return false;
    }
    for (const auto& arg : args) {
        double value = 0;
        if (!toNumber(arg, value)) {
            error = "not a number: " + arg + " (expected " + form + ")";
            return false;
        }
        out.push_back(value);
    }
    return true;
}

// Converts a settings value by recursion, so nested vectors and maps keep their structure.
// Everything built here uses the caller's allocator and must not outlive the document that owns
// it.
Value toJson(const engine::Value& value, rapidjson::Document::AllocatorType& allocator) {
    switch (value.getType()) {
        case engine::Value::Type::Null: return Value(rapidjson::kNullType);
        case engine::Value::Type::Bool: return Value(value.asBool());
        case engine::Value::Type::Integer: return Value(static_cast<int64_t>(value.asInt64()));
        case engine::Value::Type::Double: return jsonvalues::number(value.asDouble());
        case engine::Value::Type::String: return jsonvalues::text(value.asString(), allocator);
        case engine::Value::Type::Vector: {
            Value list(rapidjson::kArrayType);
            for (const auto& item : value.asValueVector()) list.PushBack(toJson(item, allocator), allocator);
            return list;
        }
        case engine::Value::Type::Map: {
            Value map(rapidjson::kObjectType);
            for (const auto& [key, item] : value.asValueMap()) {
                map.AddMember(jsonvalues::text(key, allocator), toJson(item, allocator), allocator);
            }
            return map;
        }
    }
    // Reached only if the type is none of the cases above; such a value prints as null.
    return Value(rapidjson::kNullType);
}

template <typename Json>
std::string compact(const Json& json) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    json.Accept(writer);
    return buffer.GetString();
}

// Reads the pair at `i` and `i + 1` without a bounds check; the argument count in the command
// table guarantees that both exist. `drag`, with five numbers, reads its points at 0 and 2.
engine::Vec2 at(const std::vector<double>& n, size_t i) {
    return engine::Vec2(static_cast<float>(n[i]), static_cast<float>(n[i + 1]));
}

// The centre of a node's world rectangle.
engine::Vec2 centreOf(const engine::Node& node) {
    float rect[4];
    SceneDump::worldRect(node, rect);
    return engine::Vec2(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
}

// Goes through all the roots instead of stopping at the first match: a match in a later root
// replaces an earlier one, because later roots are drawn on top.
engine::Node* topmostInDrawRoots(const std::function<bool(const engine::Node&)>& matches) {
    engine::Node* found = nullptr;
    for (engine::Node* root : engine::Director::getInstance()->getDrawRoots()) {
        if (engine::Node* top = SceneDump::topmost(root, matches)) found = top;
    }
    return found;
}

// The centre of the on-screen part of a link with exactly that text in the topmost web view
// that shows one; web views lie over everything else.
std::optional<engine::Vec2> pageLinkCentre(const std::string& text) {
    const auto& views = engine::Director::getInstance()->getWebViews();
    // Goes backwards so that the view added last, the one on top, is asked first.
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        if (!(*view)->isShownOnScreen()) continue;
        for (const engine::WebView::Link& link : (*view)->getLinks()) {
            // A link with no width has no on-screen part to tap, so the search goes on to the next
            // link, which may have the same text.
            if (link.text == text && link.rect.size.width > 0)
                return engine::Vec2(link.rect.getMidX(), link.rect.getMidY());
        }
    }
    return std::nullopt;
}

}  // namespace

ScriptRunner::ScriptRunner(Environment environment) : _env(std::move(environment)) {}

// Defined here, where VirtualClock is a complete type, because the unique_ptr member needs the
// full type to delete it.
ScriptRunner::~ScriptRunner() = default;

// Blank lines and comments count too, so the number in an error matches the script's own lines. A
// line that fails is reported even if it also made the game ask to quit, because the quit test
// comes after it.
bool ScriptRunner::run(std::istream& script, std::string& error) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        std::string problem;
        if (!runLine(line, problem)) {
            error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
        // The game asked to quit (Back on the title screen): the rest of the script is moot.
        if (engine::Director::getInstance()->isEndRequested()) return true;
    }
    return true;
}

bool ScriptRunner::runLine(const std::string& line, std::string& error) {
    const auto parsed = ScriptLine::parse(line, error);
    // The parser returns nothing both for a line to skip and for a bad one; only the message tells
    // them apart. `error` must therefore be empty on entry, which is why `run` declares a new
    // string for each line.
    if (!parsed) return error.empty();
    return execute(parsed->command, parsed->arguments, parsed->rest, error);
}

void ScriptRunner::frames(float seconds) {
    // Rounds to the nearest whole frame: 0.5 s is 30 frames, 0.01 s is one, and 0.005 s is none at
    // all.
    const long count = std::lround(seconds / kFrame);
    for (long i = 0; i < count; ++i) _env.game.step(kFrame);
}

// Only delivers the event and steps no frame, so callers decide how many frames pass between the
// phases of a gesture.
void ScriptRunner::touch(engine::Touch::Phase phase, const engine::Vec2& point) {
    engine::Director::getInstance()->dispatchTouch(phase, 0, point);
}

// Both phases arrive within one frame. The step after them lets the game react before the next
// script line looks at it.
void ScriptRunner::tap(const engine::Vec2& point) {
    touch(engine::Touch::Phase::Began, point);
    touch(engine::Touch::Phase::Ended, point);
    _env.game.step(kFrame);
}

// Made on first use, so a script without a `clock` command leaves engine::Clock's source alone.
// The start time is read before the new clock installs itself as the source, so time goes on from
// the current value without a jump.
VirtualClock& ScriptRunner::clock() {
    if (!_clock) _clock = std::make_unique<VirtualClock>(engine::Clock::now());
    return *_clock;
}

// Steps frames until nothing is pending, at least one in any case. The number of frames depends on
// how long the work really takes: with a 2 ms sleep after each, the 10 s limit allows at most
// about 5000 frames, some 83 s of game time.
bool ScriptRunner::settle() {
    auto* director = engine::Director::getInstance();
    // The limit is in real time, taken from the steady clock, so neither the frames stepped below
    // nor a script's `clock` command can move it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto pending = [&] {
        return engine::TextureCache::getInstance()->pendingCount() > 0 ||
               engine::HttpClient::getInstance()->pendingCount() > 0 ||
               director->getMainThreadQueue()->hasPending() ||
               (_env.hooks.hasPendingWork && _env.hooks.hasPendingWork());
    };
    // The test follows the step because a frame can itself start new work, such as a scene that
    // loads its textures on its first update.
    do {
        _env.game.step(kFrame);
        if (!pending()) return true;
        // Transfers and decoding take real time; give them some between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

// Draws the current roots into a screen made for this one picture. No frame is stepped, so taking
// a screenshot does not advance the game.
bool ScriptRunner::screenshot(const std::string& path, std::string& error) {
    engine::SoftwareScreen screen(_env.frameWidth, _env.frameHeight, engine::Director::getInstance()->getVisibleSize());
    if (!screen.isValid()) {
        error = "no software renderer";
        return false;
    }
    screen.drawFrame(engine::Director::getInstance()->getDrawRoots());
    if (!screen.capture().savePng(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string ScriptRunner::stateJson() {
    rapidjson::Document state(rapidjson::kObjectType);
    auto& allocator = state.GetAllocator();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    state.AddMember("scene", scene != nullptr ? Value(scene->getTag()) : Value(rapidjson::kNullType), allocator);
    // Null when the host gives no dialog hook, so the member is present in either case.
    state.AddMember("dialog", _env.hooks.dialog ? Value(_env.hooks.dialog()) : Value(rapidjson::kNullType),
                    allocator);
    Value settings(rapidjson::kObjectType);
    for (const auto& [key, value] : engine::Settings::getInstance()->getAll()) {
        // Passing the allocator makes rapidjson copy the key; without it the value would only
        // point at the string's memory.
        settings.AddMember(Value(key.c_str(), allocator), toJson(value, allocator), allocator);
    }
    state.AddMember("settings", settings, allocator);
    Value files(rapidjson::kArrayType);
    // The error_code overloads keep file trouble from throwing: if the folder cannot be opened,
    // the iterator equals the end at once and "files" is an empty list.
    const std::filesystem::path folder = engine::FileUtils::getInstance()->getWritablePath();
    std::error_code ignored;
    std::vector<std::string> names;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        if (it->is_regular_file(ignored)) names.push_back(std::filesystem::relative(it->path(), folder, ignored).string());
    }
    // Directory order is unspecified, so the names are sorted to make two runs with the same files
    // print the same text.
    std::sort(names.begin(), names.end());
    for (const auto& name : names) files.PushBack(Value(name.c_str(), allocator), allocator);
    state.AddMember("files", files, allocator);
    // Called last, so the hook finds all the members above in place and can add its own or change
    // them.
    if (_env.hooks.extendState) _env.hooks.extendState(state);
    return compact(state);
}

// Writes one JSON object a line, "kind" first. Field values are written as JSON strings, even
// those that look like numbers.
void ScriptRunner::printLog(engine::RecordingLog* log) {
    if (log == nullptr) return;
    for (const auto& entry : log->takeNew()) {
        rapidjson::Document line(rapidjson::kObjectType);
        auto& allocator = line.GetAllocator();
        line.AddMember("kind", Value(entry.kind.c_str(), allocator), allocator);
        for (const auto& [key, value] : entry.fields) {
            line.AddMember(Value(key.c_str(), allocator), Value(value.c_str(), allocator), allocator);
        }
        *_env.out << compact(line) << "\n";
    }
}

const std::vector<ScriptRunner::Command>& ScriptRunner::commands() {
    using Phase = engine::Touch::Phase;
    // Fits `touchThenFrame`, which needs a phase and reports no error, to the handler signature.
    // The phase is captured by value because the handler outlives this call.
    auto touchThenFrame = [](Phase phase) {
        return [phase](ScriptRunner& r, const Call& c, std::string&) { return r.touchThenFrame(phase, c); };
    };
    // Built once and shared by all runners, so a handler gets its runner as an argument and must
    // not capture one. `count` is read only for Numbers and Words; handlers with Any must check
    // their own words.
    static const std::vector<Command> table = {
        {"wait", "wait S", Arguments::Numbers, 1, &ScriptRunner::wait},
        {"settle", "settle", Arguments::Any, 0, &ScriptRunner::settleCommand},
        {"tap", "tap X Y", Arguments::Numbers, 2, &ScriptRunner::tapCommand},
        {"press", "press X Y", Arguments::Numbers, 2, touchThenFrame(Phase::Began)},
        {"move", "move X Y", Arguments::Numbers, 2, touchThenFrame(Phase::Moved)},
        {"release", "release X Y", Arguments::Numbers, 2, touchThenFrame(Phase::Ended)},
        {"drag", "drag X1 Y1 X2 Y2 S", Arguments::Numbers, 5, &ScriptRunner::drag},
        {"tap-text", "tap-text TEXT", Arguments::Any, 0, &ScriptRunner::tapText},
        {"tap-node", "tap-node NAME", Arguments::Words, 1, &ScriptRunner::tapNode},
        {"key", "key back", Arguments::Words, 1, &ScriptRunner::key},
        {"background", "background", Arguments::Any, 0,
         [](ScriptRunner& r, const Call&, std::string&) { return r.switchTo(r._env.game.background); }},
        {"foreground", "foreground", Arguments::Any, 0,
         [](ScriptRunner& r, const Call&, std::string&) { return r.switchTo(r._env.game.foreground); }},
        {"clock", "clock set EPOCH or clock +S", Arguments::Any, 0, &ScriptRunner::clockCommand},
        {"native", "native METHOD ARG...", Arguments::AtLeastOne, 1, &ScriptRunner::native},
        {"answer", "answer METHOD VALUE", Arguments::Words, 2, &ScriptRunner::answer},
        {"print", "print scene|state|calls|sounds|system", Arguments::Any, 0, &ScriptRunner::print},
        {"screenshot", "screenshot FILE.png", Arguments::Words, 1,
         [](ScriptRunner& r, const Call& c, std::string& error) { return r.screenshot(c.args[0], error); }},
    };
    return table;
}

bool ScriptRunner::wait(const Call& c, std::string& error) {
    // A negative time would give a negative frame count and silently run nothing, so it is
    // reported instead.
    if (c.numbers[0] < 0) {
        error = "wait wants a time of 0 or more";
        return false;
    }
    frames(static_cast<float>(c.numbers[0]));
    return true;
}

// The warning goes to the error stream, so `out` carries only what the script prints.
bool ScriptRunner::settleCommand(const Call&, std::string&) {
    // A transfer with a long time-out may outlast the wait; the script goes on regardless.
    if (!settle()) std::cerr << "pictoria: settle: still busy after 10 s\n";
    return true;
}

bool ScriptRunner::tapCommand(const Call& c, std::string&) {
    tap(at(c.numbers, 0));
    return true;
}

// A press stays down until a later line releases it, so "press", "wait 1" and "release" at the
// same point make a one-second hold.
bool ScriptRunner::touchThenFrame(engine::Touch::Phase phase, const Call& c) {
    touch(phase, at(c.numbers, 0));
    _env.game.step(kFrame);
    return true;
}

bool ScriptRunner::drag(const Call& c, std::string&) {
    using Phase = engine::Touch::Phase;
    const engine::Vec2 from = at(c.numbers, 0), to = at(c.numbers, 2);
    // At least one step, so a drag of 0 s still sends a move before the release. "drag 0 0 60 0
    // 0.05" takes 3 steps, with moves to x = 20, 40 and 60, then ends at 60.
    const long steps = std::max(1L, std::lround(c.numbers[4] / kFrame));
    touch(Phase::Began, from);
    for (long i = 1; i <= steps; ++i) {
        // The frame comes before the move, so the press and each move are seen in separate frames.
        // The cast in the next line matters too: whole-number division would give 0 for every step
        // but the last.
        _env.game.step(kFrame);
        touch(Phase::Moved, from + (to - from) * (static_cast<float>(i) / steps));
    }
    touch(Phase::Ended, to);
    _env.game.step(kFrame);
    return true;
}

bool ScriptRunner::tapText(const Call& c, std::string& error) {
    std::string wanted = c.rest;
    // An argument that is quoted as a whole is searched for without its quotes and escapes;
    // anything else is taken raw. So "Play now" needs no quotes, while quoted text followed by
    // another word keeps them as part of the search.
    if (c.args.size() == 1 && !c.rest.empty() && c.rest.front() == '"') wanted = c.args[0];
    engine::Node* label = topmostInDrawRoots([&](const engine::Node& node) {
        const auto* l = dynamic_cast<const engine::Label*>(&node);
        return l != nullptr && l->getString() == wanted;
    });
    // A page link wins over a label with the same text, since web views cover the scene.
    if (auto link = pageLinkCentre(wanted)) {
        tap(*link);
    } else if (label != nullptr) {
        // Only the label's centre is passed on, so a label inside a button taps the button.
        tap(centreOf(*label));
    } else {
        error = "no visible label or page link with the text \"" + wanted + "\"";
        return false;
    }
    return true;
}

// Names are compared exactly and the topmost visible match is tapped. The coin store names its
// pack buttons this way, so "tap-node pack1" taps the first of them.
bool ScriptRunner::tapNode(const Call& c, std::string& error) {
    engine::Node* node = topmostInDrawRoots([&](const engine::Node& n) { return n.getName() == c.args[0]; });
    if (node == nullptr) {
        error = "no visible node named \"" + c.args[0] + "\"";
        return false;
    }
    tap(centreOf(*node));
    return true;
}

bool ScriptRunner::key(const Call& c, std::string& error) {
    if (c.args[0] != "back") return expected(c, error);
    auto* director = engine::Director::getInstance();
    // Key down and key up are sent in the same frame, like the two halves of a tap.
    director->dispatchKey(engine::EventKeyboard::KeyCode::Back, true);
    director->dispatchKey(engine::EventKeyboard::KeyCode::Back, false);
    _env.game.step(kFrame);
    return true;
}

bool ScriptRunner::switchTo(const std::function<void()>& change) {
    change();
    _env.game.step(kFrame);
    return true;
}

// Fractions are cut off, so "clock +1.9" advances one second. A lone "+" is refused by the length
// test, and a sign after the plus is read as part of the number: "clock +-60" goes back a minute.
// A malformed line fails before `clock()` is called, so it does not install a virtual clock.
bool ScriptRunner::clockCommand(const Call& c, std::string& error) {
    double value = 0;
    if (c.args.size() == 2 && c.args[0] == "set" && toNumber(c.args[1], value)) {
        clock().set(static_cast<int64_t>(value));
    } else if (c.args.size() == 1 && c.args[0].size() > 1 && c.args[0][0] == '+' &&
               toNumber(c.args[0].substr(1), value)) {
        clock().advance(static_cast<int64_t>(value));
    } else {
        return expected(c, error);
    }
    return true;
}

// The first word is the method and the others go to the hook as plain strings, so any conversion
// is up to the host. Its own message, if it gives one, is appended to the method's name.
bool ScriptRunner::native(const Call& c, std::string& error) {
    if (!_env.hooks.native) {
        error = "no host to call";
        return false;
    }
    std::string problem;
    if (!_env.hooks.native(c.args[0], std::vector<std::string>(c.args.begin() + 1, c.args.end()), &problem)) {
        error = "native " + c.args[0] + " failed" + (problem.empty() ? "" : ": " + problem);
        return false;
    }
    return true;
}

bool ScriptRunner::answer(const Call& c, std::string& error) {
    if (!_env.hooks.answer) {
        error = "no recording host to answer for";
        return false;
    }
    std::string problem;
    if (!_env.hooks.answer(c.args[0], c.args[1], &problem)) {
        error = "answer " + c.args[0] + " refused" + (problem.empty() ? "" : ": " + problem);
        return false;
    }
    return true;
}

bool ScriptRunner::print(const Call& c, std::string& error) {
    // With no word, or more than one, this stays empty and falls through to the usage error.
    const std::string what = c.args.size() == 1 ? c.args[0] : "";
    std::ostream& out = *_env.out;
    if (what == "scene") {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        out << (scene != nullptr ? SceneDump::toJsonText(*scene) : "null") << "\n";
    } else if (what == "state") {
        out << stateJson() << "\n";
    } else if (what == "calls") {
        // Without this hook the command prints nothing and still succeeds. A missing last newline
        // is added so that the next output starts on its own line.
        if (_env.hooks.takeCalls) {
            std::string calls = _env.hooks.takeCalls();
            if (!calls.empty() && calls.back() != '\n') calls += '\n';
            out << calls;
        }
    } else if (what == "sounds") {
        printLog(_env.sounds);
    } else if (what == "system") {
        printLog(_env.system);
    } else {
        return expected(c, error);
    }
    // Flushed after each command, so a program reading the output gets the answer before the next
    // script line runs.
    out.flush();
    return true;
}

// Returns false so that a handler can end with `return expected(c, error)`.
bool ScriptRunner::expected(const Call& call, std::string& error) {
    error = std::string("expected ") + call.command->usage;
    return false;
}

bool ScriptRunner::execute(const std::string& name, const std::vector<std::string>& args, const std::string& rest,
                           std::string& error) {
    const auto& table = commands();
    const auto command =
        std::find_if(table.begin(), table.end(), [&](const Command& c) { return name == c.name; });
    if (command == table.end()) {
        error = "unknown command \"" + name + "\"";
        return false;
    }
    // Holds references to the caller's words and a pointer into the static table, so it is valid
    // only during this call and a handler must not keep it.
    Call call{&*command, args, rest, {}};
    // The counts are checked before the handler runs; that is why handlers can index `c.args[0]`
    // or `c.numbers` without checking.
    switch (command->arguments) {
        case Arguments::Any: break;
        case Arguments::Numbers:
            if (!numbers(args, command->count, command->usage, call.numbers, error)) return false;
            break;
        case Arguments::Words:
            if (args.size() != command->count) return expected(call, error);
            break;
        case Arguments::AtLeastOne:
            if (args.empty()) return expected(call, error);
            break;
    }
    return command->handler(*this, call, error);
}
