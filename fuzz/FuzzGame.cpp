/*
 * Points the process-wide file, settings, message box, HTTP and director singletons at a scratch
 * folder and inert handlers, once per process. The folder's path doubles as the mark that this has
 * been done. writable() and putFile() build on that path, so prepare() has to run before either.
 */
#include "fuzz/FuzzGame.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/nodes/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpTransport.h"
#include "engine/platform/MessageBox.h"
#include "engine/storage/Settings.h"

namespace fuzzgame {

namespace {

// Drops every request: a fuzz run must not reach the network or keep what it asked for.
class NowhereTransport : public engine::HttpTransport {
public:
    void start(const Transfer&, std::function<void(engine::HttpResponse)>) override {}
};

std::string folder;

}  // namespace

void prepare() {
    if (!folder.empty()) return;
    // In memory where possible: every stored file is written with two fsyncs.
    std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/pictoria-fuzz-XXXXXX" : "/tmp/pictoria-fuzz-XXXXXX";
    folder = std::string(mkdtemp(pattern.data())) + "/";
    // Registered after `folder` was constructed, so at exit it runs before that string is
    // destroyed.
    std::atexit([] { std::filesystem::remove_all(folder); });
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetRoot(PICTORIA_RESOURCES);
    files->setSearchPaths({"w800"});
    files->setWritablePath(folder);
    engine::Settings::getInstance()->reload();
    engine::MessageBox::setPresenter([](const std::string&, const std::string&) {});
    // Work handed to the client runs at once on the calling thread, so no run leaves any behind.
    engine::HttpClient::setInstance(std::make_unique<engine::HttpClient>(
        std::make_unique<NowhereTransport>(), [](std::function<void()> work) { work(); }));
    engine::Director::getInstance()->reset();
}

std::string writable() { return folder; }

void putFile(const std::string& name, const uint8_t* data, size_t size) {
    std::ofstream out(folder + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::vector<std::string> fields(const uint8_t* data, size_t size, size_t count) {
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < size; ++i) {
        // Once `count` pieces exist, a NUL is kept as data: with count 2, the bytes a, NUL, b,
        // NUL, c give "a" and "b", NUL, "c".
        if (data[i] == 0 && pieces.size() < count) {
            pieces.emplace_back();
        } else {
            pieces.back() += static_cast<char>(data[i]);
        }
    }
    // Short input is padded with empty strings, so callers may index up to count - 1.
    pieces.resize(count);
    return pieces;
}

}  // namespace fuzzgame
