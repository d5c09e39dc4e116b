#pragma once

#include <string>

// The player's profile: coins, switches, one-time social rewards, streaks and the free-hint
// keys.
// Persistent values are read once at creation and written through to the settings store
// (flushed at once); changes the host mirrors are synced with PCSync. Main thread only.
class GameHelper {
public:
    // Posted once the host's cloud copy of the profile has replaced the device's (a position
    // ahead of it, with its coins and flags), so a scene on screen can show where the player is now.

    // The one profile, created on first use (reading every key).
    static GameHelper* sharedGame();

    GameHelper();
    // Clears the singleton, so the next sharedGame() builds a fresh profile.
    virtual ~GameHelper();
    GameHelper(const GameHelper&) = delete;
    GameHelper& operator=(const GameHelper&) = delete;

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

    // Set directly by the splash scene and the consent callback.
    bool consentPromptPending = false;
    bool splashFinished = false;

private:
    bool _soundEnabled;
    bool _ads;
    bool _fbLogined;
    bool _fbInvited;
    bool _tweeted;
    bool _pushNotifications;
    int _coins;
    int _solvedWithoutHint;
    int _lastRemovedPos;
    int _os = 1;
};
