package com.pictoria.host;

/** The services behind the host helper class: what a call does and what a query answers. */
interface HostBackend {
    /** Acts on a call of the game (queries included), after it was logged. */
    void onCall(HostCall call);

    boolean isVideoAdReady(String placement);

    boolean isFBConnected();

    int getOS();
}
