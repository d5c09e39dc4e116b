/*
 * Runs the desktop program inside the test process through runDesktop and judges it by what a
 * caller of the executable would see: the exit status, the JSON lines on the output stream and the
 * messages on the error stream. Most tests pass a script to run, read its output back with
 * jsonLines and search the printed node tree with findBy. Status 0 means the run ended well, 1
 * that a script line failed, and 2 that the program could not start as asked.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "desktop/DesktopApp.h"
#include "engine/media/Image.h"

namespace {

namespace fs = std::filesystem;

// Runs the executable's code headless on the demo scene with a script, in a fresh data folder.
class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart. Tests in one process
        // share the name, so leftovers are removed before the folder is made.
        folder = fs::temp_directory_path() / ("pictoria-headless-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    void TearDown() override { fs::remove_all(folder); }

    // The extra arguments follow the defaults, and tests rely on a repeated option taking its last
    // value: {"--scene", "home"} replaces the demo scene.
    int run(const std::string& script, std::vector<std::string> extra = {}) {
        std::ofstream(folder / "script.txt") << script;
        std::vector<std::string> args = {"pictoria", "--headless", "--host", "none", "--scene", "demo",
                                         "--data", (folder / "data").string(), "--script", (folder / "script.txt").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // These pointers refer to the strings in args, so they are taken only after args has
        // stopped growing.
        std::vector<const char*> argv;
        for (const auto& arg : args) argv.push_back(arg.c_str());
        // Both streams are emptied, so after several runs in one test they hold the output of the
        // last.
        out.str("");
        err.str("");
        return runDesktop(static_cast<int>(argv.size()), argv.data(), out, err);
    }

    // Each printed line is a JSON document of its own. The nodes that findBy returns live inside
    // these documents, so callers must keep the vector for as long as they use them.
    std::vector<rapidjson::Document> jsonLines() const {
        std::vector<rapidjson::Document> lines;
        std::istringstream in(out.str());
        std::string line;
        while (std::getline(in, line)) {
            lines.emplace_back();
            // Parse copies the strings it keeps, so the next getline may overwrite the buffer.
            lines.back().Parse(line.c_str());
            EXPECT_FALSE(lines.back().HasParseError()) << line;
        }
        return lines;
    }

    fs::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

// Depth first, the first node whose text field holds exactly `value`.
const rapidjson::Value* findBy(const rapidjson::Value& node, const char* field, const char* value) {
    // The field may be absent, but where present it must hold text, and every node must have a
    // children array, even an empty one.
    if (node.HasMember(field) && std::string(node[field].GetString()) == value) return &node;
    for (const auto& child : node["children"].GetArray()) {
        if (const auto* found = findBy(child, field, value)) return found;
    }
    return nullptr;
}

const rapidjson::Value* findByName(const rapidjson::Value& node, const char* name) { return findBy(node, "name", name); }

TEST_F(HeadlessRun, TapsWaitsAndPrintsTheSceneAndState) {
    // The final count of 2 comes from the two tap-node lines alone: the tap at 1 1 misses the
    // button, and the tap on the label, found by its text, adds nothing. The comment line is
    // skipped.
    ASSERT_EQ(run("# a click on the coin counts\n"
                  "tap-node clicker\n"
                  "wait 0.5\n"
                  "tap 1 1\n"
                  "tap-node clicker\n"
                  "tap-text Clicks: 2\n"
                  "print scene\n"
                  "print state\n"),
              0)
        << err.str();
    const auto lines = jsonLines();
    ASSERT_EQ(lines.size(), 2u);
    const rapidjson::Value* clicks = findByName(lines[0], "clicks");
    ASSERT_NE(clicks, nullptr);
    EXPECT_STREQ((*clicks)["text"].GetString(), "Clicks: 2");
    EXPECT_STREQ((*clicks)["type"].GetString(), "Label");
    EXPECT_EQ((*clicks)["rect"].Size(), 4u);
    const rapidjson::Value* clicker = findByName(lines[0], "clicker");
    ASSERT_NE(clicker, nullptr);
    EXPECT_STREQ((*clicker)["frame"].GetString(), "coins-plus.png");
    EXPECT_TRUE(lines[1].HasMember("scene"));
    EXPECT_EQ(lines[1]["dialog"].GetInt(), 0);
    EXPECT_TRUE(lines[1]["settings"].IsObject());
    EXPECT_TRUE(lines[1]["files"].IsArray());
}

TEST_F(HeadlessRun, FailsOnTheFirstBadLineAndNamesIt) {
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"wait 1\nfly away\nprint scene\n", "line 2: unknown command \"fly\""},
        {"tap 10\n", "line 1: expected tap X Y"},
        {"\n\ntap-text Nobody has this text\n", "line 3: no visible label"},
        {"wait soon\n", "line 1: not a number"},
        {"native handleVideoAdReward x\n", "line 1: native handleVideoAdReward failed: no host is running"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.script), 1) << c.script;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        // A printed scene would contain "type", so its absence shows that the print after the bad
        // line did not run.
        EXPECT_EQ(out.str().find("\"type\""), std::string::npos) << "ran past the failing line";
    }
}

TEST_F(HeadlessRun, ScreenshotShowsWhatTheWindowWould) {
    const std::string shot = (folder / "shot.png").string();
    ASSERT_EQ(run("screenshot " + shot + "\n"), 0) << err.str();
    const auto image = engine::Image::load(shot);
    ASSERT_TRUE(image);
    // The size is asserted before any pixel is read, which keeps the coordinates below inside the
    // picture.
    ASSERT_EQ(image->width(), 720);
    ASSERT_EQ(image->height(), 1280);
    auto expectColor = [&](int x, int y, int r, int g, int b) {
        const uint8_t* p = image->pixel(x, y);
        // Colours may differ by 4 from rounding in the drawing, but the picture must be fully
        // opaque.
        EXPECT_NEAR(p[0], r, 4) << x << "," << y;
        EXPECT_NEAR(p[1], g, 4) << x << "," << y;
        EXPECT_NEAR(p[2], b, 4) << x << "," << y;
        EXPECT_EQ(p[3], 255);
    };
    expectColor(2, 2, 101, 213, 255);      // the top of the sky gradient
    expectColor(360, 1275, 255, 255, 255);  // the white ground
    expectColor(112, 484, 53, 100, 163);    // inside the tinted nine-slice button
}

TEST_F(HeadlessRun, StopsWhenTheGameAsksToQuit) {
    // The title screen quits on Back; what follows does not run.
    std::ofstream(folder / "script.txt") << "key back\nprint state\n";
    // The run helper would open the demo scene, so this test builds its own command line without
    // one. The strings are named variables because argv only points into them.
    const std::string script = (folder / "script.txt").string(), data = (folder / "data").string();
    const char* argv[] = {"pictoria", "--headless", "--host", "none", "--data", data.c_str(), "--script", script.c_str()};
    EXPECT_EQ(runDesktop(8, argv, out, err), 0) << err.str();
    // Quitting is a normal end with status 0, and the empty output shows that "print state" was
    // never reached.
    EXPECT_EQ(out.str(), "");
}

// Sets environment variables (null: unset) for its lifetime.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::vector<std::pair<std::string, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            // The old value is copied before the change, as setenv may invalidate the pointer from
            // getenv. An empty optional means the variable was unset, which differs from set but
            // empty.
            _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            if (value) ::setenv(name.c_str(), value, 1);
            else ::unsetenv(name.c_str());
        }
    }
    // Restores in the order given, so a name should be listed once: a second entry would have
    // saved the first one's override.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : _saved) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST_F(HeadlessRun, AWindowWithNoDisplayStopsAtOnceAndPointsAtHeadless) {
    const std::string data = (folder / "data").string();
    const char* argv[] = {"pictoria", "--host", "none", "--data", data.c_str()};
    struct Case {
        const char* what;
        const char* display;
    };
    // No display set at all; and one set that cannot be reached, where SDL would fall back to
    // drawing nowhere.
    for (const Case& c : {Case{"none set", nullptr}, Case{"unreachable", ":pictoria-no-such-display"}}) {
        SCOPED_TRACE(c.what);
        // The other two variables are cleared as well, since a Wayland display or a driver such as
        // offscreen would let SDL open a window after all.
        const ScopedEnvironment environment(
            {{"DISPLAY", c.display}, {"WAYLAND_DISPLAY", nullptr}, {"SDL_VIDEODRIVER", nullptr}});
        err.str("");
        EXPECT_EQ(runDesktop(5, argv, out, err), 2);
        EXPECT_NE(err.str().find("cannot open a window"), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("--headless"), std::string::npos) << err.str();
    }
}

TEST_F(HeadlessRun, RejectsAnUnknownSceneAndABadCommandLine) {
    // Both mistakes give status 2, not the 1 of a failing script line.
    EXPECT_EQ(run("", {"--scene", "nowhere"}), 2);
    EXPECT_NE(err.str().find("no scene \"nowhere\""), std::string::npos);
    EXPECT_EQ(run("", {"--frame", "big"}), 2);
}

TEST_F(HeadlessRun, PrintsAShownPageAndTapsItsLinksByTheirText) {
    // The first line printed is the scene with the page open, the last the scene after Back, and
    // the lines between come from "print system".
    ASSERT_EQ(run("tap-text More Apps\n"
                  "settle\n"
                  "print scene\n"
                  "tap-text Tile Tide\n"
                  "tap-text Back\n"
                  "print system\n"
                  "print scene\n",
                  {"--host", "demo", "--scene", "home"}),
              0)
        << err.str();
    const auto lines = jsonLines();
    ASSERT_GE(lines.size(), 3u);
    const rapidjson::Value* view = findBy(lines.front(), "type", "WebView");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE((*view)["visible"].GetBool());
    const rapidjson::Value& page = (*view)["page"];
    EXPECT_STREQ(page["state"].GetString(), "shown");
    EXPECT_NE(std::string(page["text"].GetString()).find("Tile Tide"), std::string::npos);
    bool back = false;
    for (const auto& link : page["links"].GetArray()) {
        if (std::string(link["text"].GetString()) == "Back") {
            // The link also needs an extent above zero in its rect, or there would be nothing to
            // tap.
            back = std::string(link["url"].GetString()) == "tallowick:back" && link["rect"][2].GetDouble() > 0;
        }
    }
    EXPECT_TRUE(back) << "the page's way back, on screen";

    bool opened = false;
    // Skips the two scene lines at the ends. The kind is tested before the url is read, because
    // other entries need not have one.
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        opened |= lines[i].HasMember("kind") && std::string(lines[i]["kind"].GetString()) == "openUrl" &&
                  std::string(lines[i]["url"].GetString()).find("tile_tide") != std::string::npos;
    }
    EXPECT_TRUE(opened) << out.str();
    // The view stays in the scene after Back and is only hidden, so the search still finds it.
    EXPECT_FALSE((*findBy(lines.back(), "type", "WebView"))["visible"].GetBool());
}

}  // namespace
