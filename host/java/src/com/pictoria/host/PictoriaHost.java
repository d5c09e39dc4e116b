package com.pictoria.host;

import java.util.HashMap;
import java.util.Map;

/**
 * The host helper class. The game calls its static methods through JNI and is called back
 * through its native methods. Callbacks are never made from another thread: backends post
 * them to a queue that the game pumps once per frame on its main thread.
 */
public final class PictoriaHost {
    /** The answer of getOS() on a Google Play device; the game maps it to its own OS code. */
    static final int HOST_OS_GOOGLE_PLAY = 2;

    private static final CallLog log = new CallLog();
    private static final CallbackQueue queue = new CallbackQueue();
    private static final Map<String, String> answers = new HashMap<>();
    private static HostBackend backend = new RecordingBackend();
    private static DemoBackend demo;
    /** Whether every call is printed on standard error as it arrives. */
    private static volatile boolean echo = false;
    /** A phone's 1080 pixels until the runner says its frame. */
    private static int screenWidth = 1080;

    private PictoriaHost() {}

    // Set-up and automation, used by the game's desktop runner and by tests.

    /** Switches to the "recording" or the "demo" services; false for any other name. */
    public static synchronized boolean useBackend(String name) {
        switch (name) {
            case "recording":
                backend = new RecordingBackend();
                return true;
            case "demo":
                if (demo == null) demo = new DemoBackend(queue);
                backend = demo;
                return true;
            default:
                return false;
        }
    }

    /**
     * The width of the screen in device pixels, which sets the size of the demo's banner;
     * false unless a positive whole number.
     */
    public static synchronized boolean useScreenWidth(String pixels) {
        try {
            int width = Integer.parseInt(pixels);
            if (width <= 0) return false;
            screenWidth = width;
            return true;
        } catch (NumberFormatException e) {
            return false;
        }
    }

    static synchronized int screenWidth() { return screenWidth; }

    /** Prints every call from now on as a "host: {...}" line on standard error, or stops. */
    public static void echoCalls(boolean on) {
        echo = on;
    }

    /** Runs the callbacks due after dt more seconds of game time. Called once per frame. */
    public static void pump(double dt) {
        queue.pump(dt);
    }

    /** Callbacks still waiting in the queue. */
    public static int pendingCallbacks() {
        return queue.pending();
    }

    /**
     * Milliseconds of game time until the next callback is due (0: the next pump runs it), or -1
     * when none waits, so a game whose screen is still can sleep until then.
     */
    public static int millisUntilNextCallback() {
        return queue.millisUntilNext();
    }

    /** Every call received, as JSON lines. */
    public static String allCalls() {
        return log.all();
    }

    /** The calls received since the last take, as JSON lines. */
    public static String takeCalls() {
        return log.takeNew();
    }

    /** Forgets the calls, the answers and the queued callbacks. */
    public static synchronized void reset() {
        log.clear();
        queue.clear();
        answers.clear();
    }

    /**
     * Sets the answer of a query ("isVideoAdReady", "isFBConnected", "getOS") whatever the
     * backend says. False for a method that is no query or a value that does not fit it.
     */
    public static synchronized boolean answer(String method, String value) {
        switch (method) {
            case "isVideoAdReady":
            case "isFBConnected":
                if (Args.parseBoolean(value) == null) return false;
                break;
            case "getOS":
                if (Args.parseInt(value) == null) return false;
                break;
            default:
                return false;
        }
        answers.put(method, value);
        return true;
    }

    /**
     * Calls one of the native methods by name with its arguments given as texts, as the host
     * would. False when the method is unknown or an argument does not fit its type.
     */
    public static boolean invokeNative(String method, String[] args) {
        return NativeInvoker.invoke(method, args);
    }

    /** The base address of the demo social network's picture service, "" without it. */
    public static synchronized String demoGraphBase() {
        return backend == demo && demo != null ? demo.graphBase() : "";
    }

    // The calls of the game.

    public static void trackEvent(String event) { receive(new HostCall("trackEvent", event)); }
    public static void completeAchievement(String id) { receive(new HostCall("completeAchievement", id)); }
    public static void sync(String key, int value) { receive(new HostCall("sync", key, value)); }
    public static void startPurchase(int pack) { receive(new HostCall("startPurchase", pack)); }
    public static void pushSettingsChanged(int enabled) { receive(new HostCall("pushSettingsChanged", enabled)); }
    public static void scheduleDailyRewardsNotification(int delay) {
        receive(new HostCall("scheduleDailyRewardsNotification", delay));
    }
    public static void shareEmail() { receive(new HostCall("shareEmail")); }
    public static void tweet() { receive(new HostCall("tweet")); }
    public static void shareFB() { receive(new HostCall("shareFB")); }
    public static void onRateApp() { receive(new HostCall("onRateApp")); }
    public static void showGameCircle() { receive(new HostCall("showGameCircle")); }
    public static void showBannerAd() { receive(new HostCall("showBannerAd")); }
    public static void hideBaneerAd() { receive(new HostCall("hideBaneerAd")); }
    public static void showFullscreenAd() { receive(new HostCall("showFullscreenAd")); }
    public static void watchVideoAd(String placement) { receive(new HostCall("watchVideoAd", placement)); }
    public static void notifyConsent(int accepted) { receive(new HostCall("notifyConsent", accepted)); }
    public static void requestUserData() { receive(new HostCall("requestUserData")); }
    public static void askFriends(int position) { receive(new HostCall("askFriends", position)); }
    public static void solvePuzzle(int position, String friendId) {
        receive(new HostCall("solvePuzzle", position, friendId));
    }
    public static void sendCoins(String friendIds, int amount) { receive(new HostCall("sendCoins", friendIds, amount)); }
    public static void requestCoins(String friendIds) { receive(new HostCall("requestCoins", friendIds)); }
    public static void inviteFriend(String friendId) { receive(new HostCall("inviteFriend", friendId)); }
    public static void fbInvite() { receive(new HostCall("fbInvite")); }
    public static void startSYNCFriends() { receive(new HostCall("startSYNCFriends")); }
    public static void refreshMessagesAndFriends() { receive(new HostCall("refreshMessagesAndFriends")); }

    public static boolean isVideoAdReady(String placement) {
        receive(new HostCall("isVideoAdReady", placement));
        String answer = answerFor("isVideoAdReady");
        return answer != null ? Args.parseBoolean(answer) : currentBackend().isVideoAdReady(placement);
    }

    public static boolean isFBConnected() {
        receive(new HostCall("isFBConnected"));
        String answer = answerFor("isFBConnected");
        return answer != null ? Args.parseBoolean(answer) : currentBackend().isFBConnected();
    }

    public static int getOS() {
        receive(new HostCall("getOS"));
        String answer = answerFor("getOS");
        return answer != null ? Args.parseInt(answer) : currentBackend().getOS();
    }

    // The callbacks into the game (rewards, purchases, ads and consent).

    public static native void onPurchaseCompleted(int pack);
    public static native void giveCoins(int amount);
    public static native void onTweetComplete();
    public static native void onFBShareComplete();
    public static native void onFBConnectSuccess();
    public static native void restoreSyncData(int position, int coins, int noAds, int tweeted, int socialLogin,
                                              int socialShared);
    public static native void handleVideAdReward(String placement);
    public static native void handlePromptConsent();
    public static native void handleBannerAdLoaded(int first, int height);

    // The callbacks into the game's social layer.

    public static native void handleSaveFBAccount(String id, String name);
    public static native void handleScoreDownloaded(String json);
    public static native void handleFriendsDownloaded(String json);
    public static native void handleRecieveFBRequest(String requestId, String senderId, String senderName,
                                                     String data);
    public static native void handleRequestCompletedToAll(boolean isSend, String ids);
    public static native void handleAppCard(String json);
    public static native void handleSolveFinished();
    public static native void handleShowFriendsWindow();
    public static native void handleShowMessagesWindow();

    private static void receive(HostCall call) {
        log.add(call);
        if (echo) System.err.println("host: " + call.toJson());
        currentBackend().onCall(call);
    }

    private static synchronized HostBackend currentBackend() {
        return backend;
    }

    private static synchronized String answerFor(String method) {
        return answers.get(method);
    }
}
