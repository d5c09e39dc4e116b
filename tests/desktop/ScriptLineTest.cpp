/*
 * Checks two text parsers: one for a line of a script and one for the program's command line. Both
 * return a result that tests false on failure and describe the failure in an error string passed
 * by the caller. The tables pair inputs with the values expected from them.
 */
#include "desktop/ScriptLine.h"

#include <gtest/gtest.h>

#include "desktop/DesktopOptions.h"

namespace {

// The arguments come out with quotes and escapes resolved, while `rest` is the text after the
// command as it was written, less the blanks around it. So "back\\slash" in the script is
// back\slash as an argument but keeps both backslashes in `rest`.
TEST(ScriptLine, SplitsAtBlanksAndKeepsQuotedArgumentsWhole) {
    struct Case {
        std::string line;
        std::string command;
        std::vector<std::string> arguments;
        std::string rest;
    };
    const Case cases[] = {
        {"tap 100 200", "tap", {"100", "200"}, "100 200"},
        {"  wait\t0.5  ", "wait", {"0.5"}, "0.5"},
        {"tap-text Use a hint", "tap-text", {"Use", "a", "hint"}, "Use a hint"},
        {R"(native handleScore "[{\"id\":\"1\",\"name\":\"A b\"}]")", "native",
         {"handleScore", R"([{"id":"1","name":"A b"}])"}, R"(handleScore "[{\"id\":\"1\",\"name\":\"A b\"}]")"},
        {R"(answer getOS "back\\slash")", "answer", {"getOS", R"(back\slash)"}, R"(getOS "back\\slash")"},
        {"settle", "settle", {}, ""},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto parsed = ScriptLine::parse(c.line, error);
        ASSERT_TRUE(parsed) << c.line << ": " << error;
        EXPECT_EQ(parsed->command, c.command) << c.line;
        EXPECT_EQ(parsed->arguments, c.arguments) << c.line;
        EXPECT_EQ(parsed->rest, c.rest) << c.line;
    }
}

// A line with nothing to run and a faulty line both give no result; the error text tells them
// apart, being empty for the first kind.
TEST(ScriptLine, SkipsCommentsAndBlankLinesAndRejectsAnOpenQuote) {
    std::string error;
    EXPECT_FALSE(ScriptLine::parse("# a comment", error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(ScriptLine::parse("   ", error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(ScriptLine::parse("native x \"open", error));
    EXPECT_EQ(error, "unterminated quote");
}

TEST(DesktopOptions, ReadsEveryOptionAndRefusesBadValues) {
    const char* good[] = {"pictoria", "--frame", "640x960", "--zoom", "0.5", "--data", "/tmp/d", "--host", "none",
                          "--scene", "demo", "--headless", "--script", "-", "--clock", "1700000000"};
    std::string error;
    // The count 16 must match the array above: the program name, seven options with a value, and
    // --headless, which takes none.
    const auto options = DesktopOptions::parse(16, good, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->frameWidth, 640);
    EXPECT_EQ(options->frameHeight, 960);
    EXPECT_FLOAT_EQ(options->zoom, 0.5f);
    EXPECT_EQ(options->dataFolder, "/tmp/d");
    EXPECT_EQ(options->host, "none");
    EXPECT_EQ(options->scene, "demo");
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->script, "-");
    EXPECT_EQ(options->clock, 1700000000);

    // In order: a size without a height, a zoom that is no number, an unknown host, a negative
    // clock, an unknown option, and an option whose value is missing.
    const std::vector<std::vector<const char*>> bad = {
        {"pictoria", "--frame", "720"}, {"pictoria", "--zoom", "x"}, {"pictoria", "--host", "cloud"},
        {"pictoria", "--clock", "-5"},   {"pictoria", "--fly"},       {"pictoria", "--scene"},
    };
    for (const auto& argv : bad) {
        EXPECT_FALSE(DesktopOptions::parse(static_cast<int>(argv.size()), argv.data(), error)) << argv[1];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
