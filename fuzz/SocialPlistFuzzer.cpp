// "messages.plist", "scores.plist" and "friends.plist" as found on disk (the first byte picks
// the file), read and changed by the social store's own operations.
#include "fuzz/FuzzGame.h"
#include "social/SyncHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzgame::prepare();
    if (size == 0) return 0;
    const StoredList files[] = {SyncHelper::messagesFile(), SyncHelper::scoresFile(), SyncHelper::friendsFile()};
    const StoredList& file = files[data[0] % 3];
    fuzzgame::putFile(file.path().substr(fuzzgame::writable().size()), data + 1, size - 1);
    file.read();
    SyncHelper& store = *sharedSyncHelper();
    store.getNoOfPendingMessages();
    store.deleteSolvedMessageWithPos(1);
    store.deleteMessageWithId("1");
    store.handleRequestCompletedToAll(data[0] & 4, "a");
    for (const StoredList& each : files) std::remove(each.path().c_str());
    return 0;
}
