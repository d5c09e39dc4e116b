#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Opens a URL outside the game (the browser, the store). By default it starts the system
// opener program with the URL as its one argument, never through a shell; tests and the
// headless runner record instead (RecordingSystem).
class UrlOpener {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // False when the URL is refused or could not be handed over.
    static bool open(const std::string& url);
    // An empty opener restores the system one.
    static void setOpener(Opener opener);

    // The one rule for every link the game hands to the system, from pages, cards or the
    // host: a web page ("http:", "https:") or a store's own link ("market:", "amzn:"), with no
    // control character. Any other scheme ("file:", "javascript:", "intent:", "tel:", an app's
    // private one) could make the system run or reach what the game never means to.
    static bool isAcceptable(const std::string& url);
    // Starts `program` (looked up in PATH) with `arguments` and does not wait for it.
    static bool spawn(const std::string& program, const std::vector<std::string>& arguments);
};

}  // namespace engine
