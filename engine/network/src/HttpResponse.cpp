/*
 * Finds a redirect's target by scanning the raw header text line by line.
 */
#include "engine/network/HttpResponse.h"

#include <strings.h>

namespace engine {

std::optional<std::string> HttpResponse::location() const {
    static const std::string name = "location:";
    for (size_t start = 0; start < headers.size();) {
        size_t end = headers.find('\n', start);
        if (end == std::string::npos) end = headers.size();
        if (end - start >= name.size() && strncasecmp(headers.c_str() + start, name.c_str(), name.size()) == 0) {
            // For "Location: /a" the value is " /a" plus the CR left by splitting at LF; first is
            // 1, the last non-blank 2, giving "/a".
            const std::string value = headers.substr(start + name.size(), end - start - name.size());
            const char* blanks = " \t\r";
            const size_t first = value.find_first_not_of(blanks);
            // A blank value ends the search; later lines are not tried.
            if (first == std::string::npos) return std::nullopt;
            return value.substr(first, value.find_last_not_of(blanks) - first + 1);
        }
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace engine
