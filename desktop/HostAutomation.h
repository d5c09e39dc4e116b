#pragma once

#include <string>
#include <vector>

// What the automation scripts and the tests do with the Java host besides the game's own
// calls: call its native methods as the host would, set the answers of its queries and
// read the calls it received.
class HostAutomation {
public:
    // Switches the running host to the "recording" or the "demo" services; false for
    // another name.
    static bool useBackend(const std::string& name);

    // The screen width in device pixels, which sizes the demo host's banner as a phone's
    // would be. False unless positive.
    static bool useScreenWidth(int pixels);

    // Calls a native method of the host class by name with its arguments as texts
    // ("150", "true", a JSON text). False for an unknown method or an argument that does
    // not fit its type.
    static bool callNative(const std::string& method, const std::vector<std::string>& args);

    // The reply of a query ("isVideoAdReady", "isFBConnected", "getOS") from now on,
    // whatever the backend says. False for another method or a value that does not fit.
    static bool answer(const std::string& method, const std::string& value);

    // The calls received since the last take, one JSON object a line:
    // {"method":"sync","args":["coins",20]}.
    static std::string takeCalls();
    // Every call received since the last reset, as JSON lines.
    static std::string allCalls();
    // Forgets the calls, the answers and the queued callbacks.
    static void reset();

    // Whether the host prints every call it receives on standard error ("host: {...}").
    static void echoCalls(bool on);

    // The base address of the demo social network's picture service; "" with another host.
    static std::string demoGraphBase();
};
