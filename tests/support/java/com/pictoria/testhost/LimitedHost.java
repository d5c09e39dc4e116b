package com.pictoria.testhost;

import java.util.ArrayList;
import java.util.List;

/**
 * A host helper class that lacks most methods, among them "isFBConnected", "isVideoAdReady",
 * "getOS" and "shareEmail": the game must treat the missing ones as no-ops.
 */
public final class LimitedHost {
    private static final List<String> calls = new ArrayList<>();

    private LimitedHost() {}

    public static void trackEvent(String event) {
        calls.add("trackEvent:" + event);
    }

    public static void completeAchievement(String id) {
        calls.add("completeAchievement:" + id);
    }

    public static String calls() {
        return String.join("\n", calls);
    }
}
