// A social-network request from the host: request id, sender id, sender name and data text,
// separated by NUL bytes.
#include <cstdio>

#include "fuzz/FuzzGame.h"
#include "social/SyncHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzgame::prepare();
    std::vector<std::string> f = fuzzgame::fields(data, size, 4);
    sharedSyncHelper()->handleRecieveFBRequest(f[0], f[1], f[2], f[3]);
    sharedSyncHelper()->getNoOfPendingMessages();
    // One message at a time keeps every run as fast as the first.
    std::remove((fuzzgame::writable() + "messages.plist").c_str());
    delete sharedSyncHelper();
    return 0;
}
