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

    // A URL the system opener may receive: it starts with a scheme ("https:", "market:") so
    // it can never be read as an option or a file name.
    static bool isAcceptable(const std::string& url);
    // Starts `program` (looked up in PATH) with `arguments` and does not wait for it.
    static bool spawn(const std::string& program, const std::vector<std::string>& arguments);
};

}  // namespace engine
