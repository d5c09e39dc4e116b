// Texts as a label draws them, such as a friend's name from the social network: any bytes in
// any script, with emoji sequences, wrapped, outlined, shadowed and glowing; then the name cut
// to the width of its row. The first byte picks the style.
#include "engine/text/EmojiSet.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/TextRasterizer.h"
#include "fuzz/FuzzGame.h"
#include "socialmenu/ShortName.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzgame::prepare();
    static const bool emojiReady = [] {
        engine::EmojiSet::setShared(engine::EmojiSet::fromIndex("emojis/index.json", "emojis/", ".webp"));
        return true;
    }();
    (void)emojiReady;
    if (size == 0) return 0;
    const uint8_t options = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    engine::TextStyle style;
    style.fontFile = engine::FileUtils::getInstance()->fullPathForFilename("fonts/Gotham-Rounded-Bold.ttf");
    style.fontSize = 8 + (options & 0x0F) * 4;
    style.maxLineWidth = (options & 0x10) ? 120 : 0;
    if (options & 0x20) style.outline = engine::TextStyle::Outline{{0, 0, 0, 255}, 3};
    if (options & 0x40) style.shadow = engine::TextStyle::Shadow{{0, 0, 0, 69}, 3, -3, 40};
    if (options & 0x80) style.glow = engine::TextStyle::Glow{{66, 141, 169, 255}};
    style.pixelsPerUnit = 1.25f;
    if (const auto block = engine::TextRasterizer::layout(text, style)) {
        for (const auto& line : block->lines) {
            int x = 0;
            for (const auto& run : line.runs) {
                if (run.x != x) __builtin_trap();
                x += run.width;
            }
        }
        engine::TextRasterizer::draw(*block, style);
    }
    ShortName::cutToWidth(text, 13, 13, 226, [&](const std::string& shown) {
        const auto block = engine::TextRasterizer::layout(shown, style);
        return block ? block->contentWidth / 1.25f : 0.0f;
    });
    return 0;
}
