/*
 * Numbers each hint and, at start, compares the saved board's number with the one in the settings
 * to find and settle a hint they missed.
 */
#include "profile/BoardHints.h"

#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"
#include "profile/GameHelper.h"

namespace BoardHints {

namespace {

engine::Settings& settings() { return *engine::Settings::getInstance(); }

}  // namespace

int counted() { return settings().getInt(kCountedKey, 0); }

SavedGameState::Hint begin(SavedGameState::Hint::Kind kind, int coins) {
    SavedGameState::Hint hint{counted() + 1, coins, kind};
    settings().setInt(kCountedKey, hint.number);
    return hint;
}

void settleAtStart() {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + SavedGameState::kFileName;
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return;
    const SavedGameState board = SavedGameState::fromValue(engine::Value(engine::Plist::loadMap(path)));
    // With 4 counted and a board at 5, the hint is paid and 5 stored; the next start finds 5 <= 5
    // and stops here.
    if (board.version != SavedGameState::kVersion || board.hint.number <= counted()) return;
    engine::Settings::Transaction settle;
    GameHelper* profile = GameHelper::sharedGame();
    if (board.hint.coins > 0) profile->addCoins(-board.hint.coins, false);
    if (board.hint.kind == SavedGameState::Hint::Kind::Remove) profile->setLastLetterRemovedPos(board.pos);
    // An expose that cost 0 coins was had for a video, so its position is marked as used.
    if (board.hint.kind == SavedGameState::Hint::Kind::Expose && board.hint.coins == 0)
        profile->setAdUsedToExposeLetter(board.pos);
    settings().setInt(kCountedKey, board.hint.number);
}

}  // namespace BoardHints
