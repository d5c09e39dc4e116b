// The explorer's checks from raw bytes: three bytes an action (kind, and its two numbers), played
// on the whole game without a host; a broken check stops the run with what broke.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "explorer/ExplorerAction.h"
#include "explorer/GameExplorer.h"

namespace {

// Longer inputs would mostly make each run slower, not reach further.
constexpr size_t kMaxActions = 80;

void fail(const std::string& what, const ExplorerAction* after) {
    std::fprintf(stderr, "explorer check failed%s%s: %s\n", after ? " after " : "",
                 after ? after->describe().c_str() : "", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<ExplorerAction> actions = ExplorerAction::fromBytes(data, size);
    if (actions.size() > kMaxActions) actions.resize(kMaxActions);
    GameExplorer game(static_cast<uint32_t>(size));
    for (const ExplorerAction& action : actions) {
        const std::string broken = game.step(action);
        if (!broken.empty()) fail(broken, &action);
    }
    const std::string stuck = game.finishSequence();
    if (!stuck.empty()) fail(stuck, nullptr);
    return 0;
}
