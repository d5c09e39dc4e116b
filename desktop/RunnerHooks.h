#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ScreenSetup;

// Where the game and the host plug into the desktop runner. Every hook is optional; the
// runner says what it does without one. They are filled in by installDesktopExtensions()
// (DesktopExtensions.cpp), the one file the game and host engineers add their lines to.
struct RunnerHooks {
    // The host (embedded JVM) for --host demo|recording; false with a reason stops the start.
    // Without it the runner goes on without a host and says so.
    std::function<bool(const std::string& mode, std::string* error)> startHost;
    // --verbose: the started host prints every call it receives on standard error.
    std::function<void(bool on)> echoHostCalls;
    // The application frame's launch, once the design area, content scale, search paths and
    // writable folder are set. It may run its first scene; --scene (or no scene running)
    // then starts the registry's.
    std::function<void(const ScreenSetup& setup)> launch;
    // Before every frame, on the main thread (the demo banner is dressed here; the host's
    // queued callbacks are taken inside the frame, see Director::setFramePump).
    std::function<void()> beforeFrame;
    // True while work outside the engine is in flight (host callbacks); `settle` waits.
    std::function<bool()> hasPendingWork;

    // `native METHOD ARG...`: call a host native method as the host would.
    std::function<bool(const std::string& method, const std::vector<std::string>& args, std::string* error)> native;
    // `answer METHOD VALUE`: the recording host's reply to a query.
    std::function<bool(const std::string& method, const std::string& value, std::string* error)> answer;
    // `print calls`: host calls since the last print, one JSON object a line.
    std::function<std::string()> takeCalls;

    // `print state`: the open-dialog value ("dialog"; null without the hook) and anything the
    // game adds to the object (e.g. "profile", "position").
    std::function<int()> dialog;
    std::function<void(rapidjson::Document& state)> extendState;
};
