#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

// One call the game made to the Java host, as the recording host logged it. Numbers are
// given as their decimal text: HostCall{"sync", {"coins", "20"}}.
struct HostCall {
    std::string method;
    std::vector<std::string> args;

    bool operator==(const HostCall& other) const { return method == other.method && args == other.args; }
};

inline void PrintTo(const HostCall& call, std::ostream* out) {
    *out << call.method << "(";
    for (size_t i = 0; i < call.args.size(); ++i) *out << (i ? ", " : "") << '"' << call.args[i] << '"';
    *out << ")";
}

}  // namespace testsupport
