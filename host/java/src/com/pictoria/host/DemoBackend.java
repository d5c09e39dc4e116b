package com.pictoria.host;

/**
 * The desktop's stand-in for the real services: purchases go through after a second, a video
 * is always ready and rewards after two seconds, tweets, shares and logins succeed, and a small
 * social network with friends, requests and app cards answers the social calls.
 */
final class DemoBackend implements HostBackend {
    static final double PURCHASE_SECONDS = 1.0;
    static final double VIDEO_SECONDS = 2.0;
    static final double SOCIAL_SECONDS = 1.0;
    static final double BANNER_SECONDS = 0.5;
    /** Banner height in density-independent pixels, as a phone's banner. */
    static final int BANNER_DP = 50;
    /** Width of a phone screen in density-independent pixels; sets the density of a frame. */
    static final int SCREEN_DP = 360;

    private final CallbackQueue queue;
    private final DemoSocialWorld world;
    private AvatarServer avatars;
    private boolean connected = false;
    private boolean inboxDelivered = false;
    private boolean bannerShown = false;

    DemoBackend(CallbackQueue queue) {
        this.queue = queue;
        try {
            avatars = AvatarServer.start();
        } catch (java.io.IOException e) {
            System.err.println("host: demo avatar server did not start: " + e.getMessage());
        }
        world = new DemoSocialWorld(graphBase());
    }

    String graphBase() {
        return avatars == null ? "" : avatars.base();
    }

    @Override
    public boolean isVideoAdReady(String placement) {
        return true;
    }

    @Override
    public synchronized boolean isFBConnected() {
        return connected;
    }

    @Override
    public int getOS() {
        return PictoriaHost.HOST_OS_GOOGLE_PLAY;
    }

    @Override
    public synchronized void onCall(HostCall call) {
        switch (call.method) {
            case "startPurchase": {
                int pack = call.intArg(0);
                queue.post(PURCHASE_SECONDS, () -> PictoriaHost.onPurchaseCompleted(pack));
                break;
            }
            case "watchVideoAd": {
                String placement = call.textArg(0);
                queue.post(VIDEO_SECONDS, () -> PictoriaHost.handleVideAdReward(placement));
                break;
            }
            case "tweet":
                queue.post(SOCIAL_SECONDS, PictoriaHost::onTweetComplete);
                break;
            case "shareFB":
            case "fbInvite":
                queue.post(SOCIAL_SECONDS, PictoriaHost::onFBShareComplete);
                break;
            case "showBannerAd":
                if (!bannerShown) {
                    bannerShown = true;
                    int height = Math.round((float) BANNER_DP * PictoriaHost.screenWidth() / SCREEN_DP);
                    queue.post(BANNER_SECONDS, () -> PictoriaHost.handleBannerAdLoaded(1, height));
                }
                break;
            case "hideBaneerAd":
                bannerShown = false;
                break;
            case "startSYNCFriends":
                queue.post(SOCIAL_SECONDS, this::logIn);
                break;
            case "refreshMessagesAndFriends":
                if (connected) queue.post(SOCIAL_SECONDS, this::deliverFriends);
                break;
            case "sendCoins": {
                String ids = call.textArg(0);
                queue.post(SOCIAL_SECONDS, () -> PictoriaHost.handleRequestCompletedToAll(true, ids));
                break;
            }
            case "requestCoins": {
                String ids = call.textArg(0);
                queue.post(SOCIAL_SECONDS, () -> PictoriaHost.handleRequestCompletedToAll(false, ids));
                break;
            }
            case "solvePuzzle":
                queue.post(SOCIAL_SECONDS, PictoriaHost::handleSolveFinished);
                break;
            default:
                break;
        }
    }

    private void logIn() {
        synchronized (this) {
            connected = true;
        }
        PictoriaHost.onFBConnectSuccess();
        PictoriaHost.handleSaveFBAccount(DemoSocialWorld.PLAYER_ID, DemoSocialWorld.PLAYER_NAME);
        deliverFriends();
    }

    /**
     * The friend lists on every refresh; the inbox (requests and app cards) only once. The
     * friends to invite come first: the game redraws the friends tab on the scores alone.
     */
    private void deliverFriends() {
        PictoriaHost.handleFriendsDownloaded(world.invitableFriendsJson());
        PictoriaHost.handleScoreDownloaded(world.scoresJson());
        boolean firstTime;
        synchronized (this) {
            firstTime = !inboxDelivered;
            inboxDelivered = true;
        }
        if (!firstTime) return;
        for (DemoSocialWorld.Request request : world.requests()) {
            PictoriaHost.handleRecieveFBRequest(request.id, request.senderId, request.senderName, request.data);
        }
        for (String card : world.appCardsJson()) PictoriaHost.handleAppCard(card);
    }
}
