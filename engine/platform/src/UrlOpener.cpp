/*
 * Checks a URL's scheme and characters, then passes it to a replaceable opener or, when none is
 * set, starts xdg-open on it as a child process. The check comes before either route, so an opener
 * set from outside receives only URLs that passed it.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>
#include <utility>

extern char** environ;

namespace engine {

namespace {
UrlOpener::Opener& opener() {
    static UrlOpener::Opener current;
    return current;
}
}  // namespace

bool UrlOpener::isAcceptable(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    // The inner cast is needed because std::tolower is undefined for negative values, which bytes
    // above 0x7F give where char is signed.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https" && scheme != "market" && scheme != "amzn") return false;
    for (char c : url) {
        if (static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

bool UrlOpener::spawn(const std::string& program, const std::vector<std::string>& arguments) {
    // Owned copies give argv the writable strings it needs; the vector must be full before
    // pointers are taken, since growth would move them.
    std::vector<std::string> owned;
    owned.push_back(program);
    owned.insert(owned.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& argument : owned) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Reap the child in the background so it leaves no zombie.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

bool UrlOpener::open(const std::string& url) {
    if (!isAcceptable(url)) return false;
    if (opener()) return opener()(url);
    return spawn("xdg-open", {url});
}

void UrlOpener::setOpener(Opener newOpener) { opener() = std::move(newOpener); }

}  // namespace engine
