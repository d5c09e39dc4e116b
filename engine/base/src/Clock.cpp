/*
 * Reads the time from a replaceable function, falling back to the system clock while none is set.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace engine {

namespace {
// A local static is built on first use, so it is ready even during static initialisation.
std::function<int64_t()>& source() {
    static std::function<int64_t()> current;
    return current;
}
}  // namespace

int64_t Clock::now() {
    if (source()) return source()();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::setSource(std::function<int64_t()> newSource) { source() = std::move(newSource); }

void Clock::setFixed(int64_t secondsSince1970) {
    source() = [secondsSince1970] { return secondsSince1970; };
}

}  // namespace engine
