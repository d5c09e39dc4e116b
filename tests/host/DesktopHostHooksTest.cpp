#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "desktop/DesktopApp.h"
#include "support/GameTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The headless runner with the game's hooks, driving the recording host from a script.
class DesktopHostHooksTest : public testsupport::GameTest {
protected:
    int run(const std::string& script, const char* scene = "splash", std::string data = "") {
        const std::string path = (folder / "script.txt").string();
        std::ofstream(path) << script;
        if (data.empty()) data = (folder / "desktop").string();
        const char* argv[] = {"pictoria", "--headless", "--host", "recording", "--frame", "1080x1920",
                              "--scene", scene, "--data", data.c_str(), "--script", path.c_str()};
        return runDesktop(static_cast<int>(std::size(argv)), argv, out, err);
    }
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(DesktopHostHooksTest, ScriptsCallNativesAnswerQueriesAndPrintTheHostCalls) {
    ASSERT_EQ(run("native giveCoins 5\n"
                  "native handleVideAdReward \"Zoë 🌸\"\n"
                  "print calls\n"
                  "answer isFBConnected true\n"
                  "print calls\n"
                  "print state\n"),
              0)
        << err.str();
    EXPECT_THAT(out.str(), HasSubstr("{\"method\":\"sync\",\"args\":[\"coins\",30]}\n"
                                     "{\"method\":\"trackEvent\",\"args\":[\"Video Shown\"]}\n"));
    EXPECT_THAT(out.str(), HasSubstr("\"coins\":30"));
    EXPECT_THAT(out.str(), HasSubstr("\"position\":0"));
    EXPECT_THAT(out.str(), HasSubstr("\"dialog\":0"));
}

// The host's calls reach standard error only with --verbose; a plain run keeps the console quiet.
TEST_F(DesktopHostHooksTest, OnlyVerboseRunsPrintTheHostCalls) {
    const std::string path = (folder / "script.txt").string();
    std::ofstream(path) << "native giveCoins 5\n";
    const std::string data = (folder / "desktop").string();
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "plain");
        std::vector<const char*> argv = {"pictoria", "--headless", "--host", "recording", "--scene", "splash",
                                         "--data", data.c_str(), "--script", path.c_str()};
        if (verbose) argv.push_back("--verbose");
        testing::internal::CaptureStderr();
        const int status = runDesktop(static_cast<int>(argv.size()), argv.data(), out, err);
        const std::string printed = testing::internal::GetCapturedStderr();
        ASSERT_EQ(status, 0) << err.str();
        if (verbose) {
            EXPECT_THAT(printed, HasSubstr("host: {\"method\":\"sync\",\"args\":[\"coins\","));
        } else {
            EXPECT_THAT(printed, Not(HasSubstr("host: ")));
        }
    }
}

// The closed coin store keeps its "Share on Facebook" label above the slide menu; a tap on that text
// must reach the menu's row, not the spot where the shrunk dialog box sits.
TEST_F(DesktopHostHooksTest, TapTextSkipsTheLabelsOfAClosedDialog) {
    ASSERT_EQ(run("tap-node coins\n"
                  "wait 1\n"
                  "tap-node close\n"
                  "wait 1\n"
                  "tap-node menuArea\n"
                  "wait 1\n"
                  "print calls\n"
                  "tap-text Share on Facebook\n"
                  "wait 1\n"
                  "print calls\n",
                  "puzzle"),
              0)
        << err.str();
    EXPECT_THAT(out.str(), HasSubstr("{\"method\":\"shareFB\",\"args\":[]}"));
}

// The script's `background` is the application's own, as a minimised window's is: the puzzle
// scene hears "GOING_BACKGROUND" and writes its board.
TEST_F(DesktopHostHooksTest, TheBackgroundCommandGoesThroughTheApplicationFrame) {
    ASSERT_EQ(run("wait 1\n"
                  "print state\n"
                  "background\n"
                  "print state\n"
                  "foreground\n",
                  "puzzle"),
              0)
        << err.str();
    std::istringstream lines(out.str());
    std::string before, after;
    std::getline(lines, before);
    std::getline(lines, after);
    EXPECT_THAT(before, HasSubstr("\"files\":[]"));
    EXPECT_THAT(after, HasSubstr("\"files\":[\"savedgamestate.plist\"]"));
}

// A data folder named relative to the working folder holds the first start's house gift like
// any other: the messages tab lists it instead of a log-in prompt.
TEST_F(DesktopHostHooksTest, ARelativeDataFolderKeepsTheInboxReadable) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const int status = run("settle\n"
                           "wait 3\n"
                           "settle\n"
                           "tap 20 861\n"
                           "wait 0.5\n"
                           "print scene\n",
                           "splash", "relative-data");
    std::filesystem::current_path(before);
    ASSERT_EQ(status, 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(folder / "relative-data" / "messages.plist"));
    EXPECT_THAT(out.str(), HasSubstr("Tallowick\u2069 sent you some coins!"));
}

TEST_F(DesktopHostHooksTest, AnUnknownNativeOrQueryStopsTheScriptWithItsLine) {
    EXPECT_NE(run("native noSuchMethod 1\n"), 0);
    EXPECT_THAT(err.str(), HasSubstr("noSuchMethod"));
    err.str("");
    EXPECT_NE(run("answer giveCoins 5\n"), 0);
    EXPECT_THAT(err.str(), HasSubstr("giveCoins"));
    EXPECT_THAT(out.str(), Not(HasSubstr("coins\",30")));
}

}  // namespace
