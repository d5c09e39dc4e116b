#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/text/FontProvider.h"
#include "engine/text/src/AndroidFontList.h"

namespace engine {

// A phone's fonts, from its system font list: for a letter, the first family in the list's
// order with a face that covers it, its boldest regular face up to bold.
class AndroidFonts : public FontProvider {
public:
    explicit AndroidFonts(AndroidFontList list) : _list(std::move(list)) {}
    // The system's own list.
    static std::shared_ptr<const FontProvider> ofSystem();

    std::optional<FontFile> fontFor(char32_t codepoint, bool colour) const override;

private:
    AndroidFontList _list;
    mutable std::mutex _mutex;
    mutable std::map<std::pair<char32_t, bool>, std::optional<FontFile>> _answers;
};

}  // namespace engine
