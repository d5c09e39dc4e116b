// The social store under load: requests arriving one by one, a send to every friend
// confirmed at once, and one inbox change set against a crash-safe write of the same list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <plist/plist.h>

#include "bench/BenchGame.h"
#include "bench/CrashSafeWrite.h"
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

// What a crash-safe replace of the same list pays done straight on libplist: the dictionaries
// built with libplist's own calls, then its atomic write (temporary file, fsync, rename, folder
// fsync).
void crashSafeLibplistReplace(const std::string& folder, const std::string& path, const std::deque<Message>& messages) {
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
    crashsafe::writeLibplist(root, folder, path);
    plist_free(root);
}

// One inbox change with N messages stored (a message arrives, or one is deleted, in turn)
// against the crash-safe replace of the list it leaves. Each is timed alone, in a run of its
// own with the disk settled before it, so neither pays the journal of the other's writes.
void BM_InboxChangeVersusCrashSafeLibplistReplace(benchmark::State& state) {
    SyncHelper& store = freshStore();
    Inbox& inbox = store.inbox();
    for (int64_t k = 0; k < state.range(0); ++k) inbox.add(askFrom(k));
    const std::string folder = benchgame::writable();
    const std::string plainPath = folder + "plain-messages.plist";
    const Message extra = askFrom(state.range(0));
    double ours = 0, plain = 0;
    for (auto _ : state) {
        for (int k = 0; k < crashsafe::kRunLength; ++k) {
            Clock::time_point start = Clock::now();
            if (k % 2 == 0) {
                inbox.add(extra);
            } else {
                inbox.removeFirst([](const Message&) { return true; });
            }
            ours += secondsSince(start);
        }
        state.PauseTiming();
        crashsafe::settle(folder);
        state.ResumeTiming();
        for (int k = 0; k < crashsafe::kRunLength; ++k) {
            Clock::time_point start = Clock::now();
            crashSafeLibplistReplace(folder, plainPath, inbox.messages());
            plain += secondsSince(start);
        }
        state.PauseTiming();
        crashsafe::settle(folder);
        state.ResumeTiming();
    }
    benchgame::reportRatio(state, ours / crashsafe::kRunLength, plain / crashsafe::kRunLength, 1e6, "us");
}
BENCHMARK(BM_InboxChangeVersusCrashSafeLibplistReplace)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
