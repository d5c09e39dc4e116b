package com.pictoria.host;

/** Calls a native method of the host helper class by name, with its arguments as texts. */
final class NativeInvoker {
    private NativeInvoker() {}

    static boolean invoke(String method, String[] a) {
        switch (method) {
            case "onPurchaseCompleted": return ints(a, 1) && run(() -> PictoriaHost.onPurchaseCompleted(i(a[0])));
            case "giveCoins": return ints(a, 1) && run(() -> PictoriaHost.giveCoins(i(a[0])));
            case "onTweetComplete": return a.length == 0 && run(PictoriaHost::onTweetComplete);
            case "onFBShareComplete": return a.length == 0 && run(PictoriaHost::onFBShareComplete);
            case "onFBConnectSuccess": return a.length == 0 && run(PictoriaHost::onFBConnectSuccess);
            case "restoreSyncData":
                return ints(a, 6) && run(() -> PictoriaHost.restoreSyncData(i(a[0]), i(a[1]), i(a[2]), i(a[3]),
                                                                            i(a[4]), i(a[5])));
            case "handleVideAdReward": return a.length == 1 && run(() -> PictoriaHost.handleVideAdReward(a[0]));
            case "handlePromptConsent": return a.length == 0 && run(PictoriaHost::handlePromptConsent);
            case "handleBannerAdLoaded":
                return ints(a, 2) && run(() -> PictoriaHost.handleBannerAdLoaded(i(a[0]), i(a[1])));
            case "handleSaveFBAccount":
                return a.length == 2 && run(() -> PictoriaHost.handleSaveFBAccount(a[0], a[1]));
            case "handleScoreDownloaded": return a.length == 1 && run(() -> PictoriaHost.handleScoreDownloaded(a[0]));
            case "handleFriendsDownloaded":
                return a.length == 1 && run(() -> PictoriaHost.handleFriendsDownloaded(a[0]));
            case "handleRecieveFBRequest":
                return a.length == 4 && run(() -> PictoriaHost.handleRecieveFBRequest(a[0], a[1], a[2], a[3]));
            case "handleRequestCompletedToAll":
                return a.length == 2 && Args.parseBoolean(a[0]) != null
                        && run(() -> PictoriaHost.handleRequestCompletedToAll(Args.parseBoolean(a[0]), a[1]));
            case "handleAppCard": return a.length == 1 && run(() -> PictoriaHost.handleAppCard(a[0]));
            case "handleSolveFinished": return a.length == 0 && run(PictoriaHost::handleSolveFinished);
            case "handleShowFriendsWindow": return a.length == 0 && run(PictoriaHost::handleShowFriendsWindow);
            case "handleShowMessagesWindow": return a.length == 0 && run(PictoriaHost::handleShowMessagesWindow);
            default: return false;
        }
    }

    private static boolean ints(String[] args, int count) {
        if (args.length != count) return false;
        for (String arg : args) {
            if (Args.parseInt(arg) == null) return false;
        }
        return true;
    }

    private static int i(String text) {
        return Args.parseInt(text);
    }

    private static boolean run(Runnable call) {
        call.run();
        return true;
    }
}
