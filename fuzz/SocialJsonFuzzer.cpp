// The JSON texts the host hands to the social store: the first byte picks the callback.
#include "fuzz/FuzzGame.h"
#include "social/SyncHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzgame::prepare();
    if (size == 0) return 0;
    const std::string json(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0: sharedSyncHelper()->handleScoreDownloaded(json); break;
        case 1: sharedSyncHelper()->handleFriendsDownloaded(json); break;
        default: sharedSyncHelper()->handleAppCardMessage(json); break;
    }
    return 0;
}
