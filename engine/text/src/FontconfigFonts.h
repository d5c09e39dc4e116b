#pragma once

#include <map>
#include <mutex>
#include <utility>

#include "engine/text/FontProvider.h"

namespace engine {

// The desktop's fonts, as fontconfig knows them: for a letter, the best match of a bold
// sans-serif face that covers it. Answers are kept, as asking costs a sort of every font.
class FontconfigFonts : public FontProvider {
public:
    std::optional<FontFile> fontFor(char32_t codepoint, bool colour) const override;

private:
    mutable std::mutex _mutex;
    mutable std::map<std::pair<char32_t, bool>, std::optional<FontFile>> _answers;
};

}  // namespace engine
