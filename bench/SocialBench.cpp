// The social store under load: requests arriving one by one, a send to every friend
// confirmed at once, and one inbox change set against the plain write underneath it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <plist/plist.h>

#include "bench/BenchGame.h"
#include "social/SyncHelper.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A fresh store over a folder without social files.
SyncHelper& freshStore() {
    benchgame::prepare();
    for (const char* name : {"messages.plist", "scores.plist", "friends.plist"})
        std::remove((benchgame::writable() + name).c_str());
    delete sharedSyncHelper();
    return *sharedSyncHelper();
}

Message askFrom(int64_t k) {
    return *Message::fromRequest("req_" + std::to_string(k), std::to_string(1000000 + k),
                                 "Friend number " + std::to_string(k), "ask:" + std::to_string(k % 1300));
}

// N requests from the host, one after another, into an empty inbox: each is one write of
// the file at its size.
void BM_RequestsArrivingOneByOne(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        SyncHelper& store = freshStore();
        state.ResumeTiming();
        for (int64_t k = 0; k < state.range(0); ++k) {
            store.handleRecieveFBRequest("req_" + std::to_string(k), std::to_string(1000000 + k), "Friend",
                                         "ask:" + std::to_string(k % 1300));
        }
        benchmark::DoNotOptimize(store.getNoOfPendingMessages());
    }
}
BENCHMARK(BM_RequestsArrivingOneByOne)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The host confirms one "send to all" over N friends: every cool-down starts, one flush.
void BM_SendToAllConfirmed(benchmark::State& state) {
    SyncHelper& store = freshStore();
    std::vector<Score> scores{Score{"me", "Me", 1}};
    std::string ids;
    for (int64_t k = 0; k < state.range(0); ++k) {
        scores.push_back(Score{std::to_string(100000 + k), "Friend", 1});
        ids += (k ? ":" : "") + std::to_string(100000 + k);
    }
    store.scores().replace(scores);
    for (auto _ : state) store.handleRequestCompletedToAll(true, ids);
}
BENCHMARK(BM_SendToAllConfirmed)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// What any durable write of the same list must at least pay: the dictionaries built with
// libplist's own calls, its XML, one write and one fsync.
void directLibplistWrite(const std::string& path, const std::deque<Message>& messages) {
    plist_t list = plist_new_array();
    for (const Message& message : messages) {
        plist_t entry = plist_new_dict();
        // The keys in the order the game's writer gives them, so that the bytes are the same.
        plist_dict_set_item(entry, "fbId", plist_new_string(message.senderId.c_str()));
        plist_dict_set_item(entry, "messageId", plist_new_string(message.id.c_str()));
        plist_dict_set_item(entry, "name", plist_new_string(message.senderName.c_str()));
        plist_dict_set_item(entry, "pos", plist_new_uint(static_cast<uint64_t>(message.pos)));
        plist_dict_set_item(entry, "type", plist_new_string("ask"));
        plist_array_append_item(list, entry);
    }
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "messages", list);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        benchmark::DoNotOptimize(::write(fd, xml, length));
        ::fsync(fd);
        ::close(fd);
    }
    free(xml);
    plist_free(root);
}

// One inbox change with N messages stored (a message arrives, or one is deleted, in turn)
// against the direct write of the list it leaves, timed side by side in the same iterations.
void BM_InboxChangeVersusDirectLibplistWrite(benchmark::State& state) {
    SyncHelper& store = freshStore();
    Inbox& inbox = store.inbox();
    for (int64_t k = 0; k < state.range(0); ++k) inbox.add(askFrom(k));
    const std::string rawPath = benchgame::writable() + "raw-messages";
    const Message extra = askFrom(state.range(0));
    double ours = 0, plain = 0;
    bool adding = true;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        if (adding) {
            inbox.add(extra);
        } else {
            inbox.removeFirst([](const Message&) { return true; });
        }
        ours += secondsSince(start);

        start = Clock::now();
        directLibplistWrite(rawPath, inbox.messages());
        plain += secondsSince(start);
        adding = !adding;
    }
    benchgame::reportRatio(state, ours, plain, 1e6, "us");
}
BENCHMARK(BM_InboxChangeVersusDirectLibplistWrite)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
