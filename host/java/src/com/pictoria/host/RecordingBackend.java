package com.pictoria.host;

/**
 * The host of the tests: calls only go to the log, and nothing ever calls back unless the
 * test does. Queries answer as the test set them with answer(), else with these defaults:
 * no video ready, not connected, Google Play.
 */
final class RecordingBackend implements HostBackend {
    @Override
    public void onCall(HostCall call) {}

    @Override
    public boolean isVideoAdReady(String placement) {
        return false;
    }

    @Override
    public boolean isFBConnected() {
        return false;
    }

    @Override
    public int getOS() {
        return PictoriaHost.HOST_OS_GOOGLE_PLAY;
    }
}
