// An avatar download's response: a status byte pair, the raw headers and the body, separated
// by NUL bytes. Redirects, "Location:" headers, bodies that are not pictures and pictures past
// the fetcher's bounds; the frame after it saves what arrived.
#include "engine/network/HttpResponse.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/nodes/Director.h"
#include "fuzz/FuzzGame.h"
#include "social/AvatarFiles.h"
#include "social/SyncHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzgame::prepare();
    if (size < 2) return 0;
    static const long statuses[] = {200, 302, 301, 404, 500, 0};
    std::vector<std::string> f = fuzzgame::fields(data + 2, size - 2, 2);
    engine::HttpResponse response;
    response.succeeded = data[0] & 1;
    response.statusCode = statuses[data[1] % 6];
    response.headers = f[0];
    response.body = f[1];
    response.tag = AvatarFiles::pathFor("fuzz");
    response.url = "http://avatars.invalid/fuzz";
    SyncHelper& store = *sharedSyncHelper();
    store.downloadAndSaveImage(response.tag, response.url);  // the answer is to a transfer it started
    store.onImageDownloadCompleted(nullptr, response, data[0] >> 1 & 15);
    // The frames that save what arrived.
    engine::MainThreadQueue& frames = *engine::Director::getInstance()->getMainThreadQueue();
    while (frames.hasPending()) frames.runPending();
    return 0;
}
