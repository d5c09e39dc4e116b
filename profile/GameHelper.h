#pragma once

#include <map>
#include <string>

// Which dialog is open; the puzzle and help scenes and the social overlay ignore touches on
// their own nodes while it is not DIALOG_NONE. The game writes it only through OpenDialog,
// which keeps it from outliving its dialog.
enum DIALOG {
    DIALOG_NONE = 0,
    DIALOG_HINTS = 1,
    DIALOG_COINS = 2,
    DIALOG_SETTINGS = 3,
    DIALOG_RATE = 4,
    DIALOG_FBLOGIN = 5,
    DIALOG_DAILY_REWARDS = 6,
    DIALOG_HINT_CHOOSE = 7,
    DIALOG_DATA_SETTINGS = 8,
};

// The screen's aspect class, chosen at launch. 2 is the tallest class, 3 the one below it.
enum SCREENTYPE {
    SCREEN_854 = 0,
    SCREEN_960 = 1,
    SCREEN_1136 = 2,
    SCREEN_1048 = 3,
};

// The player's profile: coins, switches, one-time social rewards, streaks, the free-hint
// keys, the open dialog, the screen class, the localized strings and the sound effects.
// Persistent values are read once at creation and written through to the settings store
// (flushed at once); changes the host mirrors are synced with PCSync. Main thread only.
class GameHelper {
public:
    // Posted once the host's cloud copy of the profile has replaced the device's (a position
    // ahead of it, with its coins and flags), so a scene on screen can show where the player is now.

    // The one profile, created on first use (reading every key, then the strings).
    static GameHelper* sharedGame();

    GameHelper();
    // Clears the singleton, so the next sharedGame() builds a fresh profile.
    virtual ~GameHelper();
    GameHelper(const GameHelper&) = delete;
    GameHelper& operator=(const GameHelper&) = delete;

    // Reloads the strings; always true.
    bool init();

    virtual DIALOG getDialogInfo() const { return _dialogInfo; }
    virtual void setDialogInfo(DIALOG dialog) { _dialogInfo = dialog; }
    virtual bool getSocialMenuShowing() const { return _socialMenuShowing; }
    virtual void setSocialMenuShowing(bool showing) { _socialMenuShowing = showing; }

    SCREENTYPE getScreenType() const { return _screenType; }
    void setScreenType(SCREENTYPE type) { _screenType = type; }
    // Always 1 (Google Play).
    int getOS() const { return _os; }

    bool isSoundEnabled() const { return _soundEnabled; }
    bool isAd() const { return _ads; }
    bool isFBLogined() const { return _fbLogined; }
    bool isFBInvited() const { return _fbInvited; }
    bool isTweeted() const { return _tweeted; }
    bool isPushNotificationsEnabled() const { return _pushNotifications; }
    int getCoins() const { return _coins; }
    int getSolvedWithoutHintCount() const { return _solvedWithoutHint; }
    int getLastLetterRemovedPos() const { return _lastRemovedPos; }

    // Replaces the balance: stored, no event, no sync (the host's profile restore).
    void setCoins(int coins);
    // Adds (or, negative, spends) coins: stored; with notify "COINS_CHANGED_NOTIFICATION" is
    // dispatched; then "coins" is synced. The balance stops at the 32-bit limits instead of
    // wrapping around.
    void addCoins(int amount, bool notify);
    // The balance with "," between groups of three digits: 1234567 gives "1,234,567".
    std::string getCoinsGrouped() const;

    void setSoundEnabled(bool enabled);
    // Tells the host first, then stores.
    void setPushNotificationsEnabled(bool enabled);
    // The one-time flags: set, stored and synced ("tweeted", "fb-shared", "fb-logined",
    // "no-ads").
    void setTweeted();
    void setFBInviteSuccess();
    void setFBLoginSuccess();
    void setNoAd();
    void setLastLetterRemovedPos(int position);
    // Stores the solved-without-hint streak and reports the achievement of 5, 10 or 15.
    void setSolvedWithoutCount(int count);
    // Advances the day streak when 24 to 48 hours have passed since its last step; the
    // fifth day in a row reports "On_The_Fifth_Day" and starts again at 1.
    void checkPlayed5DaysInRow();

    // Whether the hint of that placement may be had for a video now ("ExposeAnEmoji",
    // "RemoveEmoji", "SolveTheQuestion"); false when the host has no video ready.
    bool isFreeVideoHintEnabled(const std::string& placement);
    bool isAdUsedToExposeLetter(int position) const;
    void setAdUsedToExposeLetter(int position);
    bool isFreeSolveHintEnabled() const;
    void incrSolvedPuzzlesCountForFreeSolveHint();
    void resetSolvedPuzzlesCountForFreeSolveHint();

    // Adds every entry of "strings-en.xml" to the table; a key already there keeps its text.
    // The argument is unused.
    void loadLocalizeStrings(int unused);
    // The text of a key, "" for a key the file lacks. The pointer stays valid while the
    // profile lives.
    const char* getLocalizedString(const char* key) const;
    // Plays "sounds/<name>.mp3" once at full volume, if sound is on.
    void playSound(const char* name) const;

    // Set directly by the launch, the splash scene and the consent callback.
    bool consentPromptPending = false;
    bool splashFinished = false;
    bool tallScreen = false;

private:
    DIALOG _dialogInfo = DIALOG_NONE;
    bool _socialMenuShowing = false;
    bool _soundEnabled;
    bool _ads;
    bool _fbLogined;
    bool _fbInvited;
    bool _tweeted;
    bool _pushNotifications;
    int _coins;
    int _solvedWithoutHint;
    int _lastRemovedPos;
    SCREENTYPE _screenType = SCREEN_1048;
    int _os = 1;
    std::map<std::string, std::string> _localizedStrings;
};
