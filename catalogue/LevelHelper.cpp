/*
 * Maps a puzzle position to an entry of the level file that covers it, and keeps the player's own
 * position in the settings. Lookups go through entryFor, which replaces the held file when the
 * position belongs to another one. Moving the player loads nothing by itself; the next lookup
 * does.
 */
#include "catalogue/LevelHelper.h"

#include <algorithm>

#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "host/HostCalls.h"

namespace {

const char* const kPosKey = "pos";

LevelHelper* shared = nullptr;

}  // namespace

LevelHelper* LevelHelper::sharedLevelHelper() {
    if (!shared) shared = new LevelHelper();
    return shared;
}


LevelHelper::LevelHelper()
    : _skipList{1034, 1465, 1466, 1467, 1468, 1469, 1527, 1529} {
    // A stored position outside the catalogue would show an empty puzzle nobody can solve: below
    // it reads as the first puzzle, past it as the end of the game, and a value that is not a
    // number as a new player's.
    const double stored = engine::Settings::getInstance()->getNumber(kPosKey).value_or(0);
    // The clamp works on the double, before the cast, because converting a number too large for an
    // int is undefined. A stored 5000 becomes 1300, one past the last puzzle.
    _pos = static_cast<int>(std::clamp<double>(stored, 0, kTotalQuestions));
    loadFileFor(_pos);
}

// The destructor clears the shared pointer, so a second call deletes null and does nothing.
// Pointers handed out earlier are invalid afterwards.
void LevelHelper::resetShared() {
    delete shared;
}

// A catalogue built separately leaves the shared one in place.
LevelHelper::~LevelHelper() {
    if (shared == this) shared = nullptr;
}

std::vector<int> LevelHelper::getSkipList() {
    return _skipList;
}

void LevelHelper::setPos(int position) {
    _pos = position;
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setInt(kPosKey, _pos);
    settings->flush();
}

// The new position is stored before the host hears of it. Achievements match exact values: going
// from 9 to 10 reports "Newbie", while a setPos that jumps over 10 reports nothing.
void LevelHelper::incrementPos() {
    setPos(_pos + 1);
    PCSync("pos", _pos);
    switch (_pos) {
        case 10: PCCompleteAchievement("Newbie"); break;
        case 50: PCCompleteAchievement("Dedicated"); break;
        case 100: PCCompleteAchievement("Impressive"); break;
        case kTotalQuestions: PCCompleteAchievement("Game_Completed"); break;
        default: break;
    }
}

// Positions 0 to 199 give file 1 and 200 gives file 2. Results are held within 1 to 7, so
// out-of-range positions still name an existing file number.
int LevelHelper::fileNumberFor(int position) {
    int covered = position >= kTotalQuestions ? position - 1 : position;
    int file = covered / kPuzzlesPerFile + 1;
    return file < 1 ? 1 : (file > 7 ? 7 : file);
}

bool LevelHelper::loadFileFor(int position) {
    int number = fileNumberFor(position);
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(
        "levels/data" + std::to_string(number) + ".json");
    // A file that is missing or does not parse leaves nothing loaded, so lookups read as empty
    // rather than as entries of another range; the next lookup tries again.
    if (text.empty() || !_file.parse(text)) {
        _file.clear();
        _loadedFile = 0;
        return false;
    }
    _loadedFile = number;
    return true;
}

// Position 450 lies in file 3 and becomes entry 450 - 2 * 200 = 50. Position 1300 becomes entry
// 100 of file 7, past its last puzzle, which the LevelFile accessors answer with empty values.
int LevelHelper::entryFor(int position) {
    if (position < 0) return -1;
    int number = fileNumberFor(position);
    if (number != _loadedFile && !loadFileFor(position)) return -1;
    return position - (number - 1) * kPuzzlesPerFile;
}

std::string LevelHelper::getDataString(int position, const char* field) {
    int entry = entryFor(position);
    if (entry < 0) return {};
    return displayForm(_file.stringField(entry, field));
}

// Searches the raw answer, since displayForm would already have turned "^" into a space.
bool LevelHelper::isQueMultiLine(int position) {
    int entry = entryFor(position);
    if (entry < 0) return false;
    return _file.stringField(entry, "answer").find('^') != std::string::npos;
}

bool LevelHelper::isEmojisOrdered(int position) {
    int entry = entryFor(position);
    return entry < 0 || _file.isOrdered(entry);
}

int LevelHelper::getNoOfEmojis(int position) {
    int entry = entryFor(position);
    return entry < 0 ? 0 : _file.imageCount(entry);
}

const char* LevelHelper::getEmoji(int position, int i) {
    int entry = entryFor(position);
    return entry < 0 ? "" : _file.image(entry, i);
}

std::vector<int> LevelHelper::getExcludedDecoys(int position) {
    int entry = entryFor(position);
    return entry < 0 ? std::vector<int>{} : _file.excludedDecoys(entry);
}

// "new^york city" becomes "New York", a line break, then "City". Each separator capitalises its
// successor before being replaced, and c keeps the original character for both tests.
std::string LevelHelper::displayForm(std::string text) {
    auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    if (!text.empty()) text[0] = upper(text[0]);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if ((c == ' ' || c == '^') && i + 1 < text.size()) text[i + 1] = upper(text[i + 1]);
        if (c == ' ') text[i] = '\n';
        else if (c == '^') text[i] = ' ';
    }
    return text;
}
