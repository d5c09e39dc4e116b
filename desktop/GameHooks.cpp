/*
 * Fills the runner's hooks with functions that reach the Java host, the application frame and the
 * player's profile. Whether the VM runs is the state they share: startHost brings it up, and the
 * hooks that talk to the host ask EmbeddedJvm::isRunning() at the time of the call, not at
 * installation. They can therefore be installed before a host exists and also work in a run with
 * none. Script commands then fail with a reason, while echoing is skipped and taking the calls
 * gives an empty text.
 */
#include "desktop/GameHooks.h"

#include "app/AppDelegate.h"
#include "catalogue/LevelHelper.h"
#include "desktop/EmbeddedJvm.h"
#include "desktop/HostAutomation.h"
#include "desktop/RunnerHooks.h"
#include "desktop/SceneRegistry.h"
#include "engine/nodes/Director.h"
#include "callbacks/HostQueue.h"
#include "profile/GameHelper.h"
#include "screen/ScreenState.h"

namespace {

// Guards the script commands that cannot do anything without a host. `error` may be null, in which
// case only the false result tells of the failure.
bool needHost(std::string* error) {
    if (EmbeddedJvm::isRunning()) return true;
    if (error) *error = "no host is running (--host none)";
    return false;
}

// Adds the profile, screen and position values to the object behind `print state`. The values are
// built with the document's own allocator because they become part of it.
void addProfile(rapidjson::Document& state) {
    GameHelper* profile = GameHelper::sharedGame();
    auto& a = state.GetAllocator();
    rapidjson::Value json(rapidjson::kObjectType);
    json.AddMember("coins", profile->getCoins(), a);
    json.AddMember("sound", profile->isSoundEnabled(), a);
    json.AddMember("ads", profile->isAd(), a);
    json.AddMember("pushNotifications", profile->isPushNotificationsEnabled(), a);
    json.AddMember("tweeted", profile->isTweeted(), a);
    json.AddMember("fbInvited", profile->isFBInvited(), a);
    json.AddMember("fbLogined", profile->isFBLogined(), a);
    json.AddMember("solvedWithoutHint", profile->getSolvedWithoutHintCount(), a);
    json.AddMember("screenType", static_cast<int>(ScreenState::current().screenClass()), a);
    json.AddMember("tallScreen", ScreenState::current().isTallScreen(), a);
    json.AddMember("socialMenuShowing", ScreenState::current().isOverlayShowing(), a);
    // RapidJSON's AddMember does not look for an existing key, so an old entry is removed first to
    // avoid a duplicate. Removing a key that is absent does nothing.
    state.RemoveMember("profile");
    state.AddMember("profile", json, a);
    state.RemoveMember("position");
    state.AddMember("position", LevelHelper::sharedLevelHelper()->getPos(), a);
}

}  // namespace

// Assigns the hooks outright, replacing what they held. installDesktopExtensions() therefore calls
// this first and wraps `launch` afterwards; in the other order its wrapper would be lost.
void installGameHooks(SceneRegistry& scenes, RunnerHooks& hooks) {
    scenes.add("splash", [] { return AppDelegate::createFirstScene(); });
    scenes.setDefault("splash");
    hooks.startHost = [](const std::string& mode, std::string* error) {
        // A process has one VM for good: a runner started again in the same process (as
        // the tests do) switches the services of the one already running.
        if (EmbeddedJvm::isRunning()) {
            if (HostAutomation::useBackend(mode)) return true;
            if (error) *error = "the host has no backend \"" + mode + "\"";
            return false;
        }
        EmbeddedJvm::Options options;
        options.backend = mode;
        return EmbeddedJvm::start(options, error);
    };
    hooks.echoHostCalls = [](bool on) {
        if (EmbeddedJvm::isRunning()) HostAutomation::echoCalls(on);
    };
    // The runner starts the scene: the splash scene by default, or the one --scene asks for.
    hooks.launch = [](const ScreenSetup&) {
        // The width is read from the director, so the frame size must be set before the launch
        // runs. Without a VM only the application's own set-up happens.
        if (EmbeddedJvm::isRunning())
            HostAutomation::useScreenWidth(static_cast<int>(engine::Director::getInstance()->getFrameSize().width));
        AppDelegate::setUpScreenAndHost();
    };
    hooks.hasPendingWork = [] { return HostQueue::pending() > 0; };

    hooks.native = [](const std::string& method, const std::vector<std::string>& args, std::string* error) {
        // Checked first so that a run without a host is reported as such, and not as an unknown
        // method.
        if (!needHost(error)) return false;
        if (HostAutomation::callNative(method, args)) return true;
        if (error) *error = "the host has no native method \"" + method + "\" taking these arguments";
        return false;
    };
    hooks.answer = [](const std::string& method, const std::string& value, std::string* error) {
        if (!needHost(error)) return false;
        if (HostAutomation::answer(method, value)) return true;
        if (error) *error = "\"" + method + "\" is no host query that can answer \"" + value + "\"";
        return false;
    };
    hooks.takeCalls = [] { return EmbeddedJvm::isRunning() ? HostAutomation::takeCalls() : std::string(); };

    hooks.dialog = [] { return static_cast<int>(ScreenState::current().openDialog()); };
    hooks.extendState = addProfile;
}
