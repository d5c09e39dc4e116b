// The labels of the puzzle scene: made and first drawn as the scene makes them, against the
// same texts rendered with SDL_ttf directly on faces opened once (its glyph cache kept).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/NoDrawing.h"
#include "bench/PlainTextEffects.h"
#include "bench/PuzzleBench.h"
#include "catalogue/LevelHelper.h"
#include "engine/base/src/AutoreleasePool.h"
#include "engine/nodes/Director.h"
#include "engine/text/Label.h"
#include "engine/nodes/Scene.h"
#include "puzzle/GameScene.h"

namespace {

using benchgame::Clock;
using benchgame::secondsSince;

struct SceneLabel {
    std::string text;
    engine::TextStyle style;
};

void collectLabels(engine::Node* node, std::vector<SceneLabel>& out) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        if (!label->getString().empty()) out.push_back({label->getString(), label->getTextStyle()});
    }
    for (engine::Node* child : node->getChildren()) collectLabels(child, out);
}

// The labels of the puzzle scene at `position` (the end-of-game screen past the last puzzle).
std::vector<SceneLabel> puzzleSceneLabels(int position) {
    puzzlebench::openPuzzle(position);
    std::vector<SceneLabel> labels;
    collectLabels(engine::Director::getInstance()->getRunningScene(), labels);
    return labels;
}

engine::Label* makeLabel(const SceneLabel& from) {
    const engine::TextStyle& style = from.style;
    engine::Label* label = engine::Label::createWithTTF(from.text, style.fontFile, style.fontSize, style.maxLineWidth,
                                                        style.alignment);
    const auto color = [](const engine::TextStyle::Rgba& c) { return engine::Color4B(c[0], c[1], c[2], c[3]); };
    label->setTextColor(color(style.textColor));
    if (style.outline) label->enableOutline(color(style.outline->color), style.outline->width);
    if (style.shadow) {
        label->enableShadow(color(style.shadow->color), engine::Size(style.shadow->offsetX, style.shadow->offsetY),
                            style.shadow->blur);
    }
    if (style.glow) label->enableGlow(color(style.glow->color));
    return label;
}

int pixels(float units, float perUnit) { return static_cast<int>(std::lround(units * perUnit)); }

// The same texts straight through SDL_ttf: a face per file, size and outline, opened once; a
// soft shadow and a glow, which SDL_ttf does not draw, blurred and composited plainly.
class DirectTtf {
public:
    explicit DirectTtf(const std::vector<SceneLabel>& labels) {
        if (TTF_WasInit() == 0) TTF_Init();
        for (const SceneLabel& label : labels) {
            const float perUnit = label.style.pixelsPerUnit;
            const int size = std::max(1, pixels(label.style.fontSize, perUnit));
            const int outline = label.style.outline ? std::max(1, pixels(label.style.outline->width, perUnit)) : 0;
            _work.push_back({label.text, face(label.style.fontFile, size, 0),
                             outline > 0 ? face(label.style.fontFile, size, outline) : nullptr,
                             static_cast<uint32_t>(std::max(0, pixels(label.style.maxLineWidth, perUnit))),
                             PlainTextEffects::of(label.style)});
        }
    }
    ~DirectTtf() {
        for (auto& [key, font] : _faces) TTF_CloseFont(font);
    }

    // All the texts; the seconds the shadows and glows took of it.
    double renderAll() const {
        double effects = 0;
        for (const Work& work : _work) {
            effects += render(work.plain, work, work.effects);
            if (work.outlined != nullptr) render(work.outlined, work, std::nullopt);
        }
        return effects;
    }

private:
    struct Work {
        std::string text;
        TTF_Font* plain;
        TTF_Font* outlined;
        uint32_t wrap;
        std::optional<PlainTextEffects> effects;
    };

    static double render(TTF_Font* font, const Work& work, const std::optional<PlainTextEffects>& effects) {
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surface = work.wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, work.text.c_str(), white, work.wrap)
                                             : TTF_RenderUTF8_Blended(font, work.text.c_str(), white);
        benchmark::DoNotOptimize(surface);
        const double effectSeconds = effects && surface != nullptr ? effects->timeDraw(*surface) : 0;
        SDL_FreeSurface(surface);
        return effectSeconds;
    }

    TTF_Font* face(const std::string& path, int size, int outline) {
        auto& font = _faces[std::make_tuple(path, size, outline)];
        if (font == nullptr) {
            font = TTF_OpenFont(path.c_str(), size);
            TTF_SetFontOutline(font, outline);
        }
        return font;
    }

    std::map<std::tuple<std::string, int, int>, TTF_Font*> _faces;
    std::vector<Work> _work;
};

// Each round times both, one after the other; "ratio" is the labels' total over the plain
// program's, "plain_effects_us" the plain program's shadows and glows.
// Arg 0: a puzzle; arg 1: the end-of-game screen.
void BM_PuzzleSceneLabels(benchmark::State& state) {
    const int lastPosition = [] {
        benchgame::prepare();
        return LevelHelper::sharedLevelHelper()->getTotalQuestions();
    }();
    const std::vector<SceneLabel> labels = puzzleSceneLabels(state.range(0) == 1 ? lastPosition : 0);
    const DirectTtf direct(labels);
    NoDrawing renderer;
    double ours = 0;
    double theirs = 0;
    double theirEffects = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (const SceneLabel& label : labels) {
            engine::Label* node = makeLabel(label);
            node->visit(renderer, engine::AffineTransform::identity());
        }
        const double round = secondsSince(start);
        ours += round;
        state.SetIterationTime(round);

        start = Clock::now();
        theirEffects += direct.renderAll();
        theirs += secondsSince(start);

        engine::AutoreleasePool::getInstance().clear();
    }
    state.counters["labels"] = static_cast<double>(labels.size());
    benchgame::reportRatio(state, ours, theirs, 1e6, "us");
    state.counters["plain_effects_us"] = theirEffects * 1e6 / static_cast<double>(state.iterations());
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_PuzzleSceneLabels)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
