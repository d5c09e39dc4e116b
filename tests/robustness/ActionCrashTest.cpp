// Kills the game inside each player action and checks what the next start makes of the folder
// it left: the state before the action or the state after it, never a mix, never paid twice.
// A process killed at any instant leaves the writable folder as it was just before one of the
// action's writes (each write is atomic: the crash test of writes holds that), so the test
// copies the folder at every write the action makes, then starts the game from each copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "HintSceneTest.h"
#include "callbacks/HostCallbacks.h"
#include "catalogue/LevelHelper.h"
#include "dialogs/DailyRewards.h"
#include "engine/base/Clock.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredFiles.h"
#include "profile/BoardHints.h"
#include "profile/DailyRewardSchedule.h"
#include "profile/GameHelper.h"
#include "profile/SavedGameState.h"
#include "social/Message.h"
#include "social/Score.h"
#include "social/SyncHelper.h"
#include "socialmenu/SocialMenu.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kNow = 1800000000;
constexpr const char* kGiftId = "gift-request-1";

void walk(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    visit(node);
    for (engine::Node* child : node->getChildren()) walk(child, visit);
}

bool shown(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Everything an action may change, as the next start sees it.
std::string describeStart() {
    std::ostringstream out;
    GameHelper* profile = GameHelper::sharedGame();
    const int pos = LevelHelper::sharedLevelHelper()->getPos();
    engine::Settings& settings = *engine::Settings::getInstance();
    out << "coins " << profile->getCoins() << ", pos " << pos << ", ads " << profile->isAd() << ", removed at "
        << profile->getLastLetterRemovedPos() << ", video expose used " << profile->isAdUsedToExposeLetter(pos)
        << ", free solve count " << settings.getInt("solved_puzzles_without_hints_for_free_solve_hint", 15)
        << ", streak " << profile->getSolvedWithoutHintCount() << ", daily "
        << settings.getInt(DailyRewardSchedule::TIME_KEY) << "/" << settings.getInt(DailyRewardSchedule::DAY_KEY)
        << "/" << settings.getInt(DailyRewardSchedule::LAST_DAY_KEY) << "\n  inbox:";
    for (const Message& message : sharedSyncHelper()->inbox().messages()) out << " " << message.id;
    out << "\n  board:";
    const std::string board = engine::FileUtils::getInstance()->getWritablePath() + SavedGameState::kFileName;
    if (fs::exists(board)) {
        const SavedGameState saved = SavedGameState::fromValue(engine::Value(engine::Plist::loadMap(board)));
        out << " pos " << saved.pos;
        for (const SavedGameState::Tile& tile : saved.tiles) {
            if (tile.placed) out << " " << tile.id << "@" << tile.placedPosition << (tile.exposed ? "e" : "");
        }
        out << " (" << saved.tiles.size() << " tiles)";
    }
    return out.str();
}

class ActionCrash : public HintSceneTest {
protected:
    struct Action {
        const char* name;
        std::function<void(ActionCrash&)> prepare;  // on the running puzzle scene, not watched
        std::function<void(ActionCrash&)> act;      // the action, every write watched
    };

    void SetUp() override {
        HintSceneTest::SetUp();
        engine::Clock::setFixed(kNow);
    }

    // The game as a player left it: position `pos`, 500 coins, a friend and their gift in the inbox,
    // the daily reward due, the puzzle scene on screen.
    void startGame(int pos) {
        leaveScene();
        delete sharedSyncHelper();
        engine::StoredFiles::forget();
        fs::remove_all(_data);
        fs::create_directories(_data);
        restart();
        startAt(pos);
        engine::Settings& settings = *engine::Settings::getInstance();
        settings.setBool(SyncHelper::HOUSE_GIFT_GIVEN_KEY, true);
        settings.setInt(DailyRewardSchedule::TIME_KEY, static_cast<int>(kNow - 10));
        settings.setInt(DailyRewardSchedule::DAY_KEY, 2);
        settings.flush();
        GameHelper::sharedGame()->setCoins(500);
        delete sharedSyncHelper();
        sharedSyncHelper()->scores().replace({Score{"7", "Ann", 1}});
        sharedSyncHelper()->handleRecieveFBRequest(kGiftId, "7", "Ann", "free_coins");
        openScene();
    }

    // Starts the game again from a copy of the folder, as a new process: the stores read
    // afresh and what the start settles settled. Returns what it then shows.
    std::string startFrom(const fs::path& state) {
        leaveScene();
        restart();
        delete sharedSyncHelper();
        engine::StoredFiles::forget();
        fs::remove_all(_data);
        fs::copy(state, _data, fs::copy_options::recursive);
        restart();
        BoardHints::settleAtStart();
        sharedSyncHelper()->prepareInboxAtStart();
        return describeStart();
    }

    // Runs the action with the folder copied before each of its writes; checks every copy.
    // Returns how many kills were checked.
    int checkKills(const Action& action, int pos) {
        startGame(pos);
        action.prepare(*this);
        const fs::path before = folder / "before";
        fs::copy(_data, before, fs::copy_options::recursive);
        std::vector<fs::path> kills;
        engine::FileUtils::setWriteProbe([this, &kills](const std::string&) {
            kills.push_back(folder / ("kill-" + std::to_string(kills.size())));
            fs::copy(_data, kills.back(), fs::copy_options::recursive);
            return 0;
        });
        action.act(*this);
        engine::FileUtils::setWriteProbe({});
        const fs::path after = folder / "after";
        fs::copy(_data, after, fs::copy_options::recursive);
        EXPECT_FALSE(kills.empty()) << action.name << " wrote nothing";

        const std::string was = startFrom(before);
        const std::string is = startFrom(after);
        EXPECT_NE(was, is) << action.name << " changed nothing";
        for (size_t k = 0; k < kills.size(); ++k) {
            const std::string seen = startFrom(kills[k]);
            EXPECT_TRUE(seen == was || seen == is)
                << action.name << ", killed before write " << k << " of " << kills.size() << ":\n " << seen
                << "\nbefore:\n " << was << "\nafter:\n " << is;
            // A second start finds nothing more to settle: nothing is paid twice.
            fs::copy(_data, folder / "settled", fs::copy_options::recursive);
            EXPECT_EQ(startFrom(folder / "settled"), seen) << action.name << ", killed before write " << k;
            fs::remove_all(folder / "settled");
        }
        for (const fs::path& state : kills) fs::remove_all(state);
        fs::remove_all(before);
        fs::remove_all(after);
        leaveScene();
        return static_cast<int>(kills.size());
    }

    void placeAllButTheLast() {
        const Puzzle puzzle = fixturePuzzle(scene()->getCurrentPos());
        for (size_t i = 0; i + 1 < puzzle.images.size(); ++i) place(puzzle.images[i]);
    }
    void tapTheLast() {
        const Puzzle puzzle = fixturePuzzle(scene()->getCurrentPos());
        tap(centreOf(tile(puzzle.images.back())));
        advance(0.5f);
    }
    void claimTheGift() {
        auto* social = dynamic_cast<SocialMenu*>(scene()->getChildByName("socialMenu"));
        ASSERT_NE(social, nullptr);
        social->showMessagesWindow();
        advance(0.5f);
        engine::Node* tab = nullptr;
        walk(social, [&](engine::Node* node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            if (!tab && sprite && sprite->getFrameName() == "tab1.png" && shown(sprite)) tab = sprite;
        });
        ASSERT_NE(tab, nullptr);
        tap(centreOf(tab));
        advance(0.5f);
        engine::Node* claim = nullptr;
        walk(social->getContentLayer(), [&](engine::Node* node) {
            if (!claim && node->getTag() == SocialMenu::tagOf(SocialMenu::CLAIM_COINS) && shown(node)) claim = node;
        });
        ASSERT_NE(claim, nullptr) << "no gift to claim";
        tap(centreOf(claim));
        advance(2.0f);
    }
    void claimTheDailyReward() {
        DailyRewards* dialog = DailyRewards::createDialog();
        ASSERT_NE(dialog, nullptr);
        scene()->addChild(dialog, 2);
        dialog->show();
        advance(0.5f);
        tap(centreOf(node("claim")));
        advance(0.5f);
    }

    static std::vector<Action> actions() {
        auto nothing = [](ActionCrash&) {};
        return {
            {"a solve", [](ActionCrash& t) { t.placeAllButTheLast(); }, [](ActionCrash& t) { t.tapTheLast(); }},
            {"a paid expose", nothing, [](ActionCrash& t) { t.payWithCoins(EXPOSE); t.advance(1.0f); }},
            {"a paid remove", nothing, [](ActionCrash& t) { t.payWithCoins(REMOVE); t.advance(1.0f); }},
            {"a paid solve", nothing, [](ActionCrash& t) { t.payWithCoins(SOLVE); t.advance(1.0f); }},
            {"a watched expose", nothing, [](ActionCrash& t) { handleVideoAdReward("ExposeAnEmoji"); t.advance(1.0f); }},
            {"a watched remove", nothing, [](ActionCrash& t) { handleVideoAdReward("RemoveEmoji"); t.advance(1.0f); }},
            {"a watched solve", nothing,
             [](ActionCrash& t) { handleVideoAdReward("SolveTheQuestion"); t.advance(1.0f); }},
            {"a purchase", nothing, [](ActionCrash&) { handlePurchaseSuccess(2); }},
            {"a gift of coins", nothing, [](ActionCrash&) { handleGiveCoins(20, true); }},
            {"a claimed gift", nothing, [](ActionCrash& t) { t.claimTheGift(); }},
            {"a daily reward", nothing, [](ActionCrash& t) { t.claimTheDailyReward(); }},
            {"a restore", nothing,
             [](ActionCrash& t) { handleRestoreData(t.scene()->getCurrentPos() + 5, 77, 1, 1, 1, 0); }},
        };
    }
};

TEST_F(ActionCrash, AKillInsideAnyActionLeavesItUndoneOrDoneNeverHalfNeverTwice) {
    // Positions with one, two and three pictures.
    int checked = 0;
    for (const Action& action : actions()) {
        for (int pos : {6, 7, 8}) {
            SCOPED_TRACE(std::string(action.name) + " at " + std::to_string(pos));
            checked += checkKills(action, pos);
        }
    }
    std::printf("%d kills checked\n", checked);
}

// A long run: PICTORIA_ACTION_KILLS=10000 plays random actions at random positions until that
// many kills were checked.
TEST_F(ActionCrash, LongRun) {
    const char* wanted = std::getenv("PICTORIA_ACTION_KILLS");
    if (!wanted) GTEST_SKIP() << "set PICTORIA_ACTION_KILLS to run it";
    const int target = std::atoi(wanted);
    const std::vector<Action> all = actions();
    std::mt19937 random(20270103);
    int checked = 0;
    while (checked < target && !HasFailure()) {
        const Action& action = all[random() % all.size()];
        const int pos = 3 + static_cast<int>(random() % 1200);
        SCOPED_TRACE(std::string(action.name) + " at " + std::to_string(pos));
        checked += checkKills(action, pos);
    }
    std::printf("%d kills checked\n", checked);
}

}  // namespace
