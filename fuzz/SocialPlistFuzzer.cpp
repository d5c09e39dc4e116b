// "messages.plist", "scores.plist" and "friends.plist" as found on disk (the first byte picks
// the file), read and changed by the social store's own operations.
#include "fuzz/FuzzGame.h"
#include "social/StoredList.h"
#include "social/SyncHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzgame::prepare();
    if (size == 0) return 0;
    const char* const names[] = {"messages", "scores", "friends"};
    const std::string name = names[data[0] % 3];
    fuzzgame::putFile(name + ".plist", data + 1, size - 1);
    // A store that has read nothing yet, as at a start.
    delete sharedSyncHelper();
    SyncHelper& store = *sharedSyncHelper();
    store.getNoOfPendingMessages();
    store.scores().records();
    store.friends().records();
    store.deleteSolvedMessageWithPos(1);
    store.deleteMessageWithId("1");
    store.handleRequestCompletedToAll(data[0] & 4, "a");
    for (const char* each : names) std::remove((fuzzgame::writable() + each + ".plist").c_str());
    return 0;
}
