#pragma once

#include <optional>
#include <string>

namespace engine {

// URL references as a browser reads them (RFC 3986), through libcurl's URL parser.
class UrlReference {
public:
    // The absolute URL that `reference` (absolute, or relative: "/img/x", "x.jpg", "?q",
    // "//host/p") names when found on the page at `base`. Nothing when the reference
    // cannot be read as a URL, or is relative and the base cannot.
    static std::optional<std::string> resolve(const std::string& base, const std::string& reference);
};

}  // namespace engine
