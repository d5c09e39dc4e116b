#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "explorer/ExplorerAction.h"

class AppDelegate;
namespace engine {
class Node;
struct Vec2;
}  // namespace engine

// The whole game started as on a phone (720 x 1280 pixels) in a writable folder of its own, on
// virtual time, played by ExplorerActions and checked after each one. Host calls go to
// whatever host is running (none, or the tests' recording host); the host's callbacks are
// made here directly, as the host's native methods make them.
//
// After every action it checks that
// - the scene dump is valid JSON;
// - an open-dialog value names a dialog of the running scene whose close control takes a tap,
//   and every dialog at rest on the running scene is the open one (its close takes a tap);
// - the position moves by at most one, and the coins only by the game's amounts, a solved
//   puzzle paying its reward exactly once (a cloud restore excepted, which sets both);
// - a right row on the puzzle scene is paid already (committed in the frame it is judged);
// - after a kill and restart, or quitting and starting again, the coins and the position are
//   what they were before, and so are the inbox's messages (unless something still waited to
//   be written then);
// - once a folder whose writes failed takes them again and the game's retry has come, nothing
//   waits to be written, and the player was told of the stretch at most once.
// One explorer at a time per process: the game is made of process-wide singletons.
class GameExplorer {
public:
    // A fresh folder and a fresh game; `seed` seeds the game's random generator.
    explicit GameExplorer(uint32_t seed);
    ~GameExplorer();
    GameExplorer(const GameExplorer&) = delete;
    GameExplorer& operator=(const GameExplorer&) = delete;

    // Plays the action and checks the game: "" when everything holds, else what broke. When
    // the game quits, it is started again as the player would.
    std::string step(const ExplorerAction& action);
    // The checks at the end of a sequence, in turn: every button reacts, Backs reach the home
    // scene or quit, Play opens the puzzle. "" or what broke first.
    std::string finishSequence();
    // From where the game stands, at most eight Backs (the game brought to the foreground
    // first) reach the home scene or quit: "" or what broke.
    std::string backsReachHomeOrQuit();
    // Once the game has settled, every visible button of the running scene takes a probe tap
    // (a touch offered at its centre and taken back): its own listener claims it, or what
    // covers it is a shown dialog, the overlay's open panel or a page, and the dialog's or the
    // panel's own close control takes a tap. "" or what broke.
    std::string everyButtonReacts();
    // From the home scene (a dialog or the panel on it closed first), Play opens the puzzle.
    // "" or what broke; "" too when the game is not on the home scene.
    std::string playOpensThePuzzle();

private:
    struct Ledger {
        int coins = 0;
        int position = 0;
        // The inbox's message ids but the daily reward's notice, which a start may add or drop.
        std::vector<std::string> messages;
    };

    void boot();
    void shutDown();
    // Brings the game to the foreground and lets every slide, flight and scene change end.
    void settle();
    void run(const ExplorerAction& action);
    void host(ExplorerAction::HostEvent event, uint32_t argument);
    void frames(int count);
    void tap(const engine::Vec2& at);
    // Visible nodes of the running scene that listen for touches, in draw order.
    std::vector<engine::Node*> tappableNodes() const;
    Ledger ledger() const;

    std::string check(const ExplorerAction& action, const Ledger& before) const;
    std::string checkOpenDialog() const;
    std::string checkSceneDump() const;
    // Every dialog at rest on the running scene takes a tap on its close control.
    std::string checkShownDialogsReact() const;
    std::string checkLedger(const ExplorerAction& action, const Ledger& before, const Ledger& after) const;
    std::string checkRightRowIsPaid() const;
    std::string checkWritesCaughtUp(const ExplorerAction& action) const;
    // Why the probe tap at `node` finds nothing that reacts, or "".
    std::string probeButton(engine::Node* node) const;

    std::string _folder;
    uint32_t _seed;
    int64_t _wallClock;  // seconds since 1970 at virtual time 0 of this boot
    double _bootTime = 0;  // virtual seconds before this boot
    bool _background = false;
    bool _writesFail = false;
    bool _killedUnsaved = false;  // the last kill or quit came while files waited to be written
    int _storageNotices = 0;  // message boxes about the stored files in this stretch
    std::unique_ptr<AppDelegate> _app;
    std::unordered_set<int> _coinChanges;  // every sum of up to four of the game's amounts
};
