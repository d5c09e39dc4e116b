#include "explorer/GameExplorer.h"

#include <unistd.h>

#include <cerrno>

#include <array>
#include <chrono>
#include <filesystem>
#include <rapidjson/document.h>
#include <thread>
#include <vector>

#include "app/AppDelegate.h"
#include "app/StorageNotices.h"
#include "catalogue/LevelHelper.h"
#include "desktop/SceneDump.h"
#include "dialogs/Coins.h"
#include "dialogs/DailyRewards.h"
#include "dialogs/DataSettings.h"
#include "dialogs/FBLogin.h"
#include "dialogs/HintChoose.h"
#include "dialogs/Hints.h"
#include "dialogs/Rate.h"
#include "dialogs/Settings.h"
#include "engine/media/Audio.h"
#include "engine/base/Clock.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/storage/FileUtils.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpTransport.h"
#include "engine/platform/MessageBox.h"
#include "engine/base/Random.h"
#include "engine/recording/RecordingAudio.h"
#include "engine/nodes/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/drawing/TextureCache.h"
#include "engine/events/Touch.h"
#include "engine/platform/UrlOpener.h"
#include "callbacks/HostCallbacks.h"
#include "callbacks/SocialCallbacks.h"
#include "engine/pages/WebView.h"
#include "engine/storage/StoredFiles.h"
#include "profile/GameHelper.h"
#include "puzzle/GameScene.h"
#include "screen/ScreenState.h"
#include "screen/Strings.h"
#include "social/SyncHelper.h"
#include "socialmenu/SocialMenu.h"

namespace {

// Game time advances in steps of this length, however long a frame really takes.
constexpr float kFrame = 1.0f / 60;
constexpr int kFrameWidth = 720;
constexpr int kFrameHeight = 1280;
constexpr int64_t kStartEpoch = 1800000000;
// Differs from kTouch, so a probe is not mistaken for a finger the explorer puts down.
constexpr int kProbeTouch = 4242;
constexpr int kTouch = 1;
constexpr const char* kFriendId = "100000000000077";
// In seconds: a minute, an hour, 20 hours, a day and three days, all of them forward.
const std::array<int64_t, 5> kClockMoves = {60, 3600, 20 * 3600, 24 * 3600, 3 * 24 * 3600};
// host picks from these with a fixed % 3, which has to follow the length of this list.
const char* const kPlacements[] = {"ExposeAnEmoji", "RemoveEmoji", "SolveTheQuestion"};

// Drops every request: the explorer reaches no network.
class NowhereTransport : public engine::HttpTransport {
public:
    // The completion function is not called either, so to the game a request stays unanswered
    // instead of failing.
    void start(const Transfer&, std::function<void(engine::HttpResponse)>) override {}
};

engine::Director& director() { return *engine::Director::getInstance(); }

// Visits a parent before its children and cannot be stopped early; visitors that want the first
// match must ignore later ones themselves.
void walk(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    visit(node);
    for (engine::Node* child : node->getChildren()) walk(child, visit);
}

bool isShown(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Whether the node or one of its ancestors is still moving or scaling into place.
bool isSettling(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (node->getNumberOfRunningActions() > 0) return true;
    return false;
}

// Whether the node is a dialog of the kind the open-dialog value names.
bool isDialogOf(DIALOG id, engine::Node* node) {
    // Ties each value to its class by hand. A new dialog needs a case here, and its value must lie
    // within the range isDialog runs through.
    switch (id) {
        case DIALOG_HINTS: return dynamic_cast<Hints*>(node) != nullptr;
        case DIALOG_COINS: return dynamic_cast<Coins*>(node) != nullptr;
        case DIALOG_SETTINGS: return dynamic_cast<Settings*>(node) != nullptr;
        case DIALOG_RATE: return dynamic_cast<Rate*>(node) != nullptr;
        case DIALOG_FBLOGIN: return dynamic_cast<FBLogin*>(node) != nullptr;
        case DIALOG_DAILY_REWARDS: return dynamic_cast<DailyRewards*>(node) != nullptr;
        case DIALOG_HINT_CHOOSE: return dynamic_cast<HintChoose*>(node) != nullptr;
        case DIALOG_DATA_SETTINGS: return dynamic_cast<DataSettings*>(node) != nullptr;
        default: return false;
    }
}

// Whether the node is a dialog of any kind.
bool isDialog(engine::Node* node) {
    for (int id = DIALOG_HINTS; id <= DIALOG_DATA_SETTINGS; ++id)
        if (isDialogOf(static_cast<DIALOG>(id), node)) return true;
    return false;
}

bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

// What a claimant of a touch belongs to that may cover the scene's buttons: a dialog, the
// social overlay or a page; null for anything else.
engine::Node* coverOf(engine::Node* claimant) {
    // Starts at the claimant itself and climbs, so the nearest cover wins when one lies inside
    // another.
    for (engine::Node* node = claimant; node; node = node->getParent())
        if (isDialog(node) || dynamic_cast<SocialMenu*>(node) || dynamic_cast<engine::WebView*>(node)) return node;
    return nullptr;
}

engine::Node* findNamed(engine::Node* root, const std::string& name) {
    engine::Node* found = nullptr;
    walk(root, [&](engine::Node* node) {
        // root itself can match, and null comes back when no node has the name.
        if (!found && node->getName() == name) found = node;
    });
    return found;
}

// The first shown node of that type under root.
template <class T>
T* findShown(engine::Node* root) {
    T* found = nullptr;
    walk(root, [&](engine::Node* node) {
        if (!found && dynamic_cast<T*>(node) && isShown(node)) found = dynamic_cast<T*>(node);
    });
    return found;
}

engine::Vec2 centreOf(const engine::Node* node) {
    // Half the size is a point in the node's own space; the conversion then applies the position
    // and scale of the node and its ancestors.
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// Whether the node shows on the screen as something to tap: not shrunk to nothing, and not
// faded out with a dim layer (a closed dialog kept for later, the overlay's dim while its
// panel is closed).
bool isOnScreen(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // The world transform includes the ancestors, so a scale of 0 on any of them leaves an empty
    // box here.
    const engine::Rect box = node->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
    if (box.size.width <= 0 || box.size.height <= 0) return false;
    for (; node; node = node->getParent())
        if (node->getName() == "dim" && node->getOpacity() == 0) return false;
    return true;
}

bool listensForTouches(const engine::Node* node) {
    // Listeners for keys do not count, so a node that reacts just to Back is not taken for a
    // button.
    for (const engine::EventListener* listener : director().getEventDispatcher()->getListenersForTarget(node))
        if (listener->getType() == engine::EventListener::Type::TouchOneByOne) return true;
    return false;
}

// Who would take a touch at `at`: a touch offered there and taken back, without anything
// acting on it.
std::vector<engine::Node*> probe(const engine::Vec2& at) {
    engine::EventDispatcher* dispatcher = director().getEventDispatcher();
    dispatcher->dispatchTouch(engine::Touch::Phase::Began, kProbeTouch, at);
    // Claimants are read while the touch is still down. It then ends as Cancelled, since Ended
    // would count as a tap and could press the button. probeButton treats the first claimant as
    // the topmost.
    std::vector<engine::Node*> claimants = dispatcher->getTouchClaimants(kProbeTouch);
    dispatcher->dispatchTouch(engine::Touch::Phase::Cancelled, kProbeTouch, at);
    return claimants;
}

// Whether `control` is shown and takes a tap at its centre itself.
bool takesATap(engine::Node* control) {
    // Null is accepted and answers false, so callers can pass on the result of findNamed directly.
    if (!control || !isShown(control)) return false;
    // The claim must come from the control itself; one from a parent or child is not enough here,
    // unlike in probeButton.
    for (engine::Node* claimant : probe(centreOf(control)))
        if (claimant == control) return true;
    return false;
}

std::string describe(const engine::Node* node) {
    const engine::Vec2 at = centreOf(node);
    const std::string name = node->getName().empty() ? "a node tagged " + std::to_string(node->getTag())
                                                     : "\"" + node->getName() + "\"";
    return name + " at (" + std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) + ")";
}

void waitForLoads() {
    // The main loop runs with a step of 0, so loads can complete without game time passing. After
    // 20 real seconds the wait ends even if textures are still pending.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (engine::TextureCache::getInstance()->pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        director().mainLoop(0);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace

GameExplorer::GameExplorer(uint32_t seed) : _seed(seed), _wallClock(kStartEpoch) {
    // In memory where possible: every stored value is written with two fsyncs.
    std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/pictoria-explorer-XXXXXX"
                                                        : "/tmp/pictoria-explorer-XXXXXX";
    _folder = std::string(mkdtemp(pattern.data())) + "/";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetRoot(PICTORIA_RESOURCES);
    files->setWritablePath(_folder);
    engine::MessageBox::setPresenter([this](const std::string& message, const std::string&) {
        // Storage notices are recognised by their text; other messages are not counted.
        // checkWritesCaughtUp reads the counter.
        for (auto trouble : {engine::StoredFiles::Trouble::Full, engine::StoredFiles::Trouble::NotWritable})
            if (message == Strings::text(StorageNotices::textKeyFor(trouble))) ++_storageNotices;
    });
    engine::UrlOpener::setOpener([](const std::string&) { return true; });
    // Work handed to the client runs at once on the calling thread, which keeps the order of
    // events the same from run to run.
    engine::HttpClient::setInstance(std::make_unique<engine::HttpClient>(
        std::make_unique<NowhereTransport>(), [](std::function<void()> work) { work(); }));
    engine::Audio::setBackend(std::make_unique<engine::RecordingAudio>());
    // The wall clock is made of three parts: the start time with its jumps, the game time of
    // earlier boots, and that of the current one. Without _bootTime it would fall back at each
    // restart.
    engine::Clock::setSource([this] { return _wallClock + static_cast<int64_t>(_bootTime + director().getTotalTime()); });
    // Seeded before boot, so what the game draws while starting repeats as well.
    engine::Random::seed(_seed);

    // Sums of up to four amounts: more than one steps in one action is already unusual.
    const std::vector<int> amounts = ExplorerAction::coinAmounts();
    // 0 is in the set from the start, so an action that moves no coins passes.
    _coinChanges = {0};
    for (int terms = 0; terms < 4; ++terms) {
        // A copy, because inserting into the set while looping over it could invalidate the
        // iterators. Shorter sums stay in the set, so round two adds pairs such as 5 + 10 = 15 and
        // keeps the single amounts.
        const std::unordered_set<int> shorter = _coinChanges;
        for (int sum : shorter)
            for (int amount : amounts) _coinChanges.insert(sum + amount);
    }
    boot();
}

GameExplorer::~GameExplorer() {
    // Taken off before shutDown, so the simulated failure does not outlive the explorer.
    engine::FileUtils::setWriteProbe({});
    shutDown();
    // The clock source captures this object and must not be called once it is gone.
    engine::Clock::setSource({});
    engine::UrlOpener::setOpener({});
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void GameExplorer::boot() {
    _storageNotices = 0;  // a new process tells its own player
    // Rereads the folder, so the new run starts from what reached the disk and not from what the
    // last one had in memory.
    engine::Settings::getInstance()->reload();
    director().reset();
    director().setFrameSize(kFrameWidth, kFrameHeight);
    _app = std::make_unique<AppDelegate>();
    _app->applicationDidFinishLaunching();
    waitForLoads();
    frames(2);
    // A restarted game is in the foreground, even if the old one was killed in the background.
    _background = false;
}

// As when the process dies: nothing runs on, nothing is saved but what was stored already.
void GameExplorer::shutDown() {
    waitForLoads();
    // Read before the reset, which starts the director's time again; the clock source adds it from
    // then on.
    _bootTime += director().getTotalTime();
    director().reset();
    // The shared helpers do not belong to the AppDelegate and would survive it. The next boot
    // could then find coins, position and inbox in memory, and a value that was not stored would
    // go unnoticed.
    delete GameHelper::sharedGame();
    LevelHelper::resetShared();
    delete sharedSyncHelper();
    _app.reset();
    // What waited to be written dies with the process.
    engine::StoredFiles::forget();
}

void GameExplorer::frames(int count) {
    for (int i = 0; i < count; ++i) director().mainLoop(kFrame);
}

void GameExplorer::tap(const engine::Vec2& at) {
    director().dispatchTouch(engine::Touch::Phase::Began, kTouch, at);
    // Both phases arrive in the same frame; the frame after them lets the game act on the tap.
    director().dispatchTouch(engine::Touch::Phase::Ended, kTouch, at);
    frames(1);
}

std::vector<engine::Node*> GameExplorer::tappableNodes() const {
    std::vector<engine::Node*> nodes;
    const engine::Size screen = director().getVisibleSize();
    const engine::Rect onScreen(0, 0, screen.width, screen.height);
    // Nodes are collected in the order of the draw roots and their children, so an index names the
    // same node as long as the screen is unchanged. Listeners of any type count, which is why
    // everyButtonReacts filters the list again.
    for (engine::Node* root : director().getDrawRoots()) {
        walk(root, [&](engine::Node* node) {
            // A finger reaches only what lies on the screen (a closed menu waits beside it).
            if (isShown(node) && onScreen.containsPoint(centreOf(node)) &&
                !director().getEventDispatcher()->getListenersForTarget(node).empty())
                nodes.push_back(node);
        });
    }
    return nodes;
}

GameExplorer::Ledger GameExplorer::ledger() const {
    Ledger now{GameHelper::sharedGame()->getCoins(), LevelHelper::sharedLevelHelper()->getPos(), {}};
    // Messages of the ClaimReward kind are left out, so a change in them across a restart does not
    // count as a broken inbox.
    for (const Message& message : sharedSyncHelper()->inbox().messages())
        if (message.kind != Message::Kind::ClaimReward) now.messages.push_back(message.id);
    return now;
}

std::string GameExplorer::step(const ExplorerAction& action) {
    const Ledger before = ledger();
    run(action);
    const std::string broken = check(action, before);
    // A broken rule is reported at once, even if the player has also quit.
    if (!broken.empty() || !director().isEndRequested()) return broken;
    // The player quit; the game is started again, and must find what it had.
    const Ledger quit = ledger();
    // Must be asked before shutDown, which forgets the waiting writes and would make everything
    // look written.
    _killedUnsaved = !engine::StoredFiles::allWritten();
    shutDown();
    boot();
    // Checked as a kill, so coins, position and inbox must be exactly what they were at the quit.
    return checkLedger({ExplorerAction::Kind::KillAndRestart, 0, 0}, quit, ledger());
}

void GameExplorer::run(const ExplorerAction& action) {
    using Kind = ExplorerAction::Kind;
    const float height = director().getVisibleSize().height;
    switch (static_cast<Kind>(static_cast<uint8_t>(action.kind) % static_cast<uint8_t>(Kind::Count))) {
        case Kind::TapNode:
        case Kind::DoubleTap: {
            const std::vector<engine::Node*> nodes = tappableNodes();
            if (nodes.empty()) break;
            // The index applies to what can be tapped at this moment, so the same number may mean
            // another node after the next action.
            const engine::Vec2 at = centreOf(nodes[action.a % nodes.size()]);
            tap(at);
            if (action.kind == Kind::DoubleTap) {
                // tap has already run one frame, so 2 to 8 more make 3 to 9 frames. The second tap
                // reuses the point and does not look at the node again, because the first tap may
                // have destroyed it.
                frames(2 + static_cast<int>(action.b % 7));  // 0.05 to 0.15 s after the first
                tap(at);
            }
            break;
        }
        case Kind::TapPoint:
            tap(engine::Vec2(static_cast<float>(action.a % 640),
                             static_cast<float>(action.b % static_cast<uint32_t>(height))));
            break;
        case Kind::Back:
            director().dispatchKey(engine::EventKeyboard::KeyCode::Back, true);
            director().dispatchKey(engine::EventKeyboard::KeyCode::Back, false);
            frames(1);
            break;
        case Kind::Background:
            // The flag makes entering and leaving alternate: a repeated Background, or a
            // Foreground without one before it, does not reach the app.
            if (!_background) _app->applicationDidEnterBackground();
            _background = true;
            break;
        case Kind::Foreground:
            if (_background) _app->applicationWillEnterForeground();
            _background = false;
            frames(1);
            break;
        case Kind::Host:
            host(static_cast<ExplorerAction::HostEvent>(action.a % static_cast<uint32_t>(ExplorerAction::HostEvent::Count)),
                 action.b);
            frames(1);
            break;
        case Kind::ClockMove:
            // Just the wall clock jumps; the game's own time moves on by the single frame below.
            _wallClock += kClockMoves[action.a % kClockMoves.size()];
            frames(1);
            break;
        case Kind::Wait:
            frames(1 + static_cast<int>(action.a % 120));
            break;
        case Kind::KillAndRestart:
            // As in step, this must come before shutDown empties the queue it asks about.
            _killedUnsaved = !engine::StoredFiles::allWritten();
            shutDown();
            boot();
            break;
        case Kind::WritesFail: {
            const int error = action.a % 2 ? EROFS : ENOSPC;
            // The count starts again when a stretch begins and not when the error changes within
            // it. Going from full to read-only while writes fail is still one stretch, so a second
            // notice is one too many.
            if (!_writesFail) _storageNotices = 0;
            _writesFail = true;
            engine::FileUtils::setWriteProbe([error](const std::string&) { return error; });
            frames(1);
            break;
        }
        case Kind::WritesWork:
            _writesFail = false;
            engine::FileUtils::setWriteProbe({});
            // Lasts one frame longer than the retry interval, at 60 frames a second, so the game's
            // own retry has come due before the check looks at the queue.
            frames(static_cast<int>(StorageNotices::kRetrySeconds * 60) + 1);
            break;
        case Kind::Count: break;
    }
}

void GameExplorer::host(ExplorerAction::HostEvent event, uint32_t argument) {
    using Event = ExplorerAction::HostEvent;
    // Equal arguments give equal ids, so the explorer can also deliver the same request twice.
    const std::string requestId = "req_" + std::to_string(argument);
    switch (event) {
        case Event::ConsentPrompt: handlePromptConsent(); break;
        case Event::VideoReward: handleVideoAdReward(kPlacements[argument % 3]); break;
        case Event::Purchase: handlePurchaseSuccess(1 + static_cast<int>(argument % 5)); break;
        case Event::GiveCoins: handleGiveCoins(ExplorerAction::giveCoinsAmount(argument), true); break;
        case Event::FriendGift: handleRecieveFBRequest(requestId.c_str(), kFriendId, "Ann Lee", "free_coins"); break;
        case Event::FriendAsksForHelp: {
            // Asks about positions 1 to 40; an argument of 45 gives 6.
            const std::string data = "ask:" + std::to_string(1 + argument % 40);
            handleRecieveFBRequest(requestId.c_str(), kFriendId, "Ann Lee", data.c_str());
            break;
        }
        case Event::SolveFinished: handleSolveFinished(); break;
        case Event::Restore: {
            // The remainder of 0 to 3, less 1, puts the restored position anywhere from one behind
            // the device to two ahead of it.
            const int position = LevelHelper::sharedLevelHelper()->getPos() + static_cast<int>(argument % 4) - 1;
            handleRestoreData(position, 20 + static_cast<int>(argument), 0, 0, 0, 0);
            break;
        }
        case Event::OpenMessages: handleOpenMessagesWindow(); break;
        case Event::OpenFriends: handleOpenFriendsWindow(); break;
        case Event::Tweet: handleTweetSuccess(); break;
        case Event::Share: handleFBShareSuccess(); break;
        case Event::Login: handleFBLoginSuccess(); break;
        case Event::Count: break;
    }
}

std::string GameExplorer::check(const ExplorerAction& action, const Ledger& before) const {
    // The list is built before the loop starts, so all of these checks run each time; their order
    // decides which finding is reported.
    for (const std::string& broken :
         {checkSceneDump(), checkOpenDialog(), checkShownDialogsReact(), checkLedger(action, before, ledger()),
          checkRightRowIsPaid(), checkWritesCaughtUp(action)}) {
        if (!broken.empty()) return broken;
    }
    return "";
}

std::string GameExplorer::checkSceneDump() const {
    engine::Scene* running = director().getRunningScene();
    if (!running) return "no scene is running";
    rapidjson::Document dump;
    // Judges the syntax alone: text in a name that breaks the JSON is caught, a wrong value is
    // not.
    dump.Parse(SceneDump::toJsonText(*running).c_str());
    return dump.HasParseError() ? "the scene dump is not valid JSON" : "";
}

std::string GameExplorer::checkOpenDialog() const {
    const DIALOG open = ScreenState::current().openDialog();
    // A scene on its way in may show its dialog while it is built; it is looked at once it runs.
    if (open == DIALOG_NONE || director().isTransitionRunning() || director().isSceneChangePending()) return "";
    const std::string named = "the open-dialog value " + std::to_string(open);
    std::vector<engine::Node*> dialogs;
    walk(director().getRunningScene(), [&](engine::Node* node) {
        // More than one dialog of the kind can be shown, so all are collected; one whose close
        // control works is enough.
        if (isDialogOf(open, node) && isShown(node)) dialogs.push_back(node);
    });
    if (dialogs.empty()) return named + " names no dialog on screen";
    for (engine::Node* dialog : dialogs) {
        engine::Node* close = findNamed(dialog, "close");
        // A dialog without a close control is passed over. If no other one helps, the last line
        // reports the failure.
        if (!close) continue;
        if (isSettling(close)) return "";  // opening: the next step looks again
        if (takesATap(close)) return "";
    }
    return named + " names a dialog whose close control does not take a tap";
}

std::string GameExplorer::checkShownDialogsReact() const {
    // The reverse of checkOpenDialog: it starts from the dialogs on screen and not from the value,
    // so it also finds one that is visible while the value names another or none.
    if (director().isTransitionRunning() || director().isSceneChangePending()) return "";
    std::string broken;
    walk(director().getRunningScene(), [&](engine::Node* node) {
        // The walk goes on after a finding, so later nodes are skipped to keep the first one.
        if (!broken.empty() || !isDialog(node) || !isShown(node)) return;
        engine::Node* close = findNamed(node, "close");
        engine::Node* dim = findNamed(node, "dim");
        // Opening or closing, or closed and kept for later: only a dialog at rest on screen counts.
        if (!close || !dim || isSettling(close) || isSettling(dim) || !isOnScreen(close) || !isOnScreen(dim)) return;
        if (!takesATap(close))
            broken = "a dialog on screen (" + describe(node) + ") does not take a tap on its close control, with the open-dialog value " +
                     std::to_string(ScreenState::current().openDialog());
    });
    return broken;
}

std::string GameExplorer::checkLedger(const ExplorerAction& action, const Ledger& before, const Ledger& after) const {
    using Kind = ExplorerAction::Kind;
    // A restart has to keep everything exactly; the allowances for payments further down do not
    // apply to it.
    if (action.kind == Kind::KillAndRestart) {
        // What could not be written yet is lost with the process; nothing else may be.
        if (_killedUnsaved) return "";
        if (after.coins != before.coins || after.position != before.position)
            return "a kill and restart changed the coins from " + std::to_string(before.coins) + " to " +
                   std::to_string(after.coins) + " and the position from " + std::to_string(before.position) +
                   " to " + std::to_string(after.position);
        if (after.messages != before.messages)
            return "a kill and restart changed the inbox from " + std::to_string(before.messages.size()) + " to " +
                   std::to_string(after.messages.size()) + " messages";
        return "";
    }
    const bool restore = action.kind == Kind::Host &&
                         action.a % static_cast<uint32_t>(ExplorerAction::HostEvent::Count) ==
                             static_cast<uint32_t>(ExplorerAction::HostEvent::Restore);
    // A restore brings its own coins and position, so the rules about single steps do not hold for
    // it.
    if (restore) return "";
    const int solved = after.position - before.position;
    // One action may solve one puzzle at most, and the position must not go back.
    if (solved < 0 || solved > 1)
        return "the position moved from " + std::to_string(before.position) + " to " + std::to_string(after.position);
    // From 100 coins at position 7 to 111 at position 8, one puzzle accounts for 1 coin, and the
    // other 10 must be in _coinChanges.
    const int others = after.coins - before.coins - solved * ExplorerAction::kPuzzleReward;
    if (_coinChanges.count(others) == 0)
        return "the coins moved from " + std::to_string(before.coins) + " to " + std::to_string(after.coins) +
               " with " + std::to_string(solved) + " puzzle(s) solved";
    return "";
}

std::string GameExplorer::checkRightRowIsPaid() const {
    engine::Scene* running = director().getRunningScene();
    // The puzzle is the running scene's child named "parent"; on other scenes the cast gives null
    // and there is nothing to check.
    auto* game = running ? dynamic_cast<GameScene*>(running->getChildByName("parent")) : nullptr;
    if (!game || !game->board().getBoard().isRowRight()) return "";
    // A stored position beyond the one on the board is taken as proof that this row has been paid.
    if (LevelHelper::sharedLevelHelper()->getPos() > game->getCurrentPos()) return "";
    return "the right row of position " + std::to_string(game->getCurrentPos()) + " is on the board unpaid";
}

std::string GameExplorer::checkWritesCaughtUp(const ExplorerAction& action) const {
    // Holds after any action, since the counter goes back to 0 when a stretch or a new process
    // begins.
    if (_storageNotices > 1) return "the player was told " + std::to_string(_storageNotices) + " times of one stretch";
    const auto kind = static_cast<ExplorerAction::Kind>(static_cast<uint8_t>(action.kind) %
                                                        static_cast<uint8_t>(ExplorerAction::Kind::Count));
    // In the background nothing runs until the game comes back.
    if (kind != ExplorerAction::Kind::WritesWork || _background || engine::StoredFiles::allWritten()) return "";
    std::string waiting;
    for (const std::string& path : engine::StoredFiles::unwrittenPaths()) waiting += " " + path;
    return "writes work again but still waiting:" + waiting;
}

std::string GameExplorer::backsReachHomeOrQuit() {
    if (_background) run({ExplorerAction::Kind::Foreground, 0, 0});
    // Nine looks for eight Backs: the last round just sees where the eighth one led.
    for (int back = 0; back <= 8; ++back) {
        if (director().isEndRequested()) return "";
        engine::Scene* running = director().getRunningScene();
        // Tag 1 is the home scene. During a transition the answer waits, because the running scene
        // may be about to change.
        if (!director().isTransitionRunning() && running && running->getTag() == 1) return "";
        if (back == 8) break;
        run({ExplorerAction::Kind::Back, 0, 0});
        frames(30);
    }
    engine::Scene* running = director().getRunningScene();
    return "eight Backs left the game on scene " + std::to_string(running ? running->getTag() : -1) +
           " with the open-dialog value " + std::to_string(ScreenState::current().openDialog());
}

void GameExplorer::settle() {
    if (_background) run({ExplorerAction::Kind::Foreground, 0, 0});
    // Slides, flights and hand-overs end; a page or dialog they bring is on screen by then.
    frames(120);
    // Stops after 600 frames, ten seconds of game time, so a transition that does not end cannot
    // hang the run.
    for (int i = 0; i < 600 && (director().isTransitionRunning() || director().isSceneChangePending()); ++i) frames(1);
}

std::string GameExplorer::finishSequence() {
    // The order matters: the button check probes without tapping, the Backs then lead home, and
    // the Play check needs the home scene. The first failure skips the rest, which would start
    // from a broken state.
    std::string broken = everyButtonReacts();
    if (broken.empty()) broken = backsReachHomeOrQuit();
    if (broken.empty()) broken = playOpensThePuzzle();
    return broken;
}

std::string GameExplorer::everyButtonReacts() {
    if (director().isEndRequested()) return "";
    settle();
    // The loop probes but runs no frame, so the list gathered here still matches the screen for
    // the later nodes.
    for (engine::Node* node : tappableNodes()) {
        // Leaves out what is no button at the moment: nodes outside the running scene, listeners
        // without touch, and dialogs that are shrunk or dimmed away.
        if (!isWithin(node, director().getRunningScene()) || !listensForTouches(node) || !isOnScreen(node)) continue;
        const std::string broken = probeButton(node);
        if (!broken.empty())
            return broken + " on scene " + std::to_string(director().getRunningScene()->getTag()) +
                   " with the open-dialog value " + std::to_string(ScreenState::current().openDialog());
    }
    return "";
}

std::string GameExplorer::probeButton(engine::Node* node) const {
    const std::vector<engine::Node*> claimants = probe(centreOf(node));
    if (claimants.empty()) return describe(node) + " takes no tap";
    engine::Node* top = claimants.front();
    // A claim from inside the node, or from something that contains it, counts as the node's own
    // answer.
    if (isWithin(top, node) || isWithin(node, top)) return "";
    // Null when another plain button lies on top. The casts below then give null too, and the last
    // line decides.
    engine::Node* cover = coverOf(top);
    if (dynamic_cast<engine::WebView*>(cover)) return "";  // a page over everything, closed by Back
    if (auto* overlay = dynamic_cast<SocialMenu*>(cover)) {
        // The panel and its dim are the overlay's cover; its tabs are buttons of its own.
        if (!isWithin(top, findNamed(overlay, "dim"))) return isOnScreen(top) ? "" : describe(node) + " gives its tap to the overlay's hidden " + describe(top);
        // Being covered is fine as long as there is a way out: the overlay must be recorded as
        // showing, and its back arrow must work.
        if (ScreenState::current().isOverlayShowing(overlay) && takesATap(findNamed(overlay, "back"))) return "";
        return describe(node) + " is covered by the social overlay, whose back arrow takes no tap";
    }
    if (cover) {
        // The cover must be of the kind ScreenState calls open, and its close control must work;
        // otherwise the button stays out of reach.
        if (isDialogOf(ScreenState::current().openDialog(), cover) && takesATap(findNamed(cover, "close"))) return "";
        return describe(node) + " is covered by a dialog that is not the open one or whose close control takes no tap";
    }
    // Another button lying over it takes the tap: the tap still does something.
    return isOnScreen(top) ? "" : describe(node) + " gives its tap to " + describe(top) + ", which is not on screen";
}

std::string GameExplorer::playOpensThePuzzle() {
    if (director().isEndRequested()) return "";
    settle();
    engine::Scene* running = director().getRunningScene();
    // Other scenes are not judged here; backsReachHomeOrQuit has already reported a game that does
    // not get home.
    if (!running || running->getTag() != 1) return "";
    // What the home scene shows over its buttons is closed first, as the player would.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const DIALOG open = ScreenState::current().openDialog();
        engine::Node* close = nullptr;
        if (open != DIALOG_NONE) {
            walk(running, [&](engine::Node* node) {
                // A match without a close control leaves this null, so the search goes on to the
                // next dialog of the kind.
                if (!close && isDialogOf(open, node) && isShown(node)) close = findNamed(node, "close");
            });
        }
        if (close) {
            // Taps the control's own centre instead of sending Back, so the close button itself is
            // put to use.
            tap(centreOf(close));
        } else if (ScreenState::current().isOverlayShowing() || findShown<engine::WebView>(running)) {
            run({ExplorerAction::Kind::Back, 0, 0});
        } else {
            break;
        }
        // Half a second for the closing to finish before the next attempt looks for something else
        // on top.
        frames(30);
    }
    engine::Node* play = findNamed(running, "play");
    if (!play || !isShown(play)) return "the home scene shows no Play button";
    tap(centreOf(play));
    frames(60);
    // Fetched again because `running` is the home scene, which may be gone once Play has worked.
    engine::Scene* next = director().getRunningScene();
    if (next && dynamic_cast<GameScene*>(next->getChildByName("parent"))) return "";
    return "Play on the home scene did not open the puzzle (open-dialog value " +
           std::to_string(ScreenState::current().openDialog()) + ", the overlay " +
           (ScreenState::current().isOverlayShowing() ? "showing" : "closed") + ")";
}
