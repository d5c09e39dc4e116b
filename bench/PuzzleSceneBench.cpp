// The puzzle scene: a headless frame with tiles flying, and building the scene against decoding
// its tiles with libwebp and rendering its labels with SDL_ttf directly.
#include <benchmark/benchmark.h>

#include <SDL_ttf.h>
#include <webp/decode.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/NoDrawing.h"
#include "bench/PlainTextEffects.h"
#include "bench/PuzzleBench.h"
#include "catalogue/LevelHelper.h"
#include "engine/base/AffineTransform.h"
#include "engine/nodes/Director.h"
#include "engine/drawing/Renderer.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/drawing/Texture.h"
#include "engine/drawing/TextureCache.h"
#include "puzzle/Emoji.h"
#include "puzzle/GameScene.h"
#include "profile/SavedGameState.h"

namespace {

using benchgame::Clock;
using benchgame::secondsSince;

void BM_PuzzleFrameHeadless(benchmark::State& state) {
    GameScene* scene = puzzlebench::openPuzzle();
    engine::Director* director = engine::Director::getInstance();
    int frame = 0;
    int64_t placements = 0;
    for (auto _ : state) {
        puzzlebench::tapNextTile(scene, frame++);
        director->mainLoop(puzzlebench::kFrame);
        for (const auto& tile : scene->board().getKeypadTiles()) placements += tile->getPlaced();
    }
    benchgame::reportBudget(state);
    // Tile-frames spent in a slot: shows the taps really move tiles.
    state.counters["placed_share"] = static_cast<double>(placements) / static_cast<double>(state.iterations());
    director->reset();
}
BENCHMARK(BM_PuzzleFrameHeadless);

// What a minimal program does to show the same scene: each tile's file read and decoded by
// libwebp at the size the scene decodes it to (libwebp's own scaling), each label's text rendered by SDL_ttf from a font opened once, and a soft shadow
// and a glow, which SDL_ttf does not draw, blurred and composited plainly.
class PlainSceneBuild {
public:
    ~PlainSceneBuild() {
        for (auto& [key, font] : _fonts) TTF_CloseFont(font);
    }

    // Notes the scene's tiles and labels (outside any timing: fonts are opened here).
    void record(engine::Node* root) {
        _tiles.clear();
        _labels.clear();
        collect(root);
    }

    // Decodes and renders it all; the seconds the shadows and glows took of it.
    double build() const {
        double effects = 0;
        for (const PlainTile& tile : _tiles) {
            std::ifstream in(tile.path, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            WebPDecoderConfig config;
            WebPInitDecoderConfig(&config);
            config.options.use_scaling = 1;
            config.options.scaled_width = tile.width;
            config.options.scaled_height = tile.height;
            config.output.colorspace = MODE_RGBA;
            benchmark::DoNotOptimize(WebPDecode(bytes.data(), bytes.size(), &config));
            benchmark::DoNotOptimize(config.output.u.RGBA.rgba);
            WebPFreeDecBuffer(&config.output);
        }
        for (const PlainLabel& label : _labels) {
            const SDL_Color white{255, 255, 255, 255};
            SDL_Surface* surface = TTF_RenderUTF8_Blended(label.font, label.text.c_str(), white);
            benchmark::DoNotOptimize(surface);
            if (label.effects && surface != nullptr) effects += label.effects->timeDraw(*surface);
            SDL_FreeSurface(surface);
        }
        return effects;
    }

    size_t tileCount() const { return _tiles.size(); }
    size_t labelCount() const { return _labels.size(); }

private:
    void collect(engine::Node* node) {
        if (auto* tile = dynamic_cast<Emoji*>(node); tile != nullptr && !tile->isPlaceholder()) {
            const engine::Texture* texture = tile->getTexture();
            _tiles.push_back({engine::FileUtils::getInstance()->fullPathForFilename("emojis/" + tile->getId()),
                              texture->getDecodedWidth(), texture->getDecodedHeight()});
        }
        if (auto* label = dynamic_cast<engine::Label*>(node); label != nullptr && !label->getString().empty()) {
            if (TTF_Font* font = fontFor(*label)) {
                _labels.push_back({font, label->getString(), PlainTextEffects::of(label->getTextStyle())});
            }
        }
        for (engine::Node* child : node->getChildren()) collect(child);
    }

    TTF_Font* fontFor(const engine::Label& label) {
        if (TTF_WasInit() == 0) TTF_Init();
        const int pixels = static_cast<int>(
            std::lround(label.getFontSize() * engine::Director::getInstance()->getContentScaleFactor()));
        TTF_Font*& font = _fonts[{label.getFontFile(), pixels}];
        if (font == nullptr) {
            font = TTF_OpenFont(engine::FileUtils::getInstance()->fullPathForFilename(label.getFontFile()).c_str(), pixels);
        }
        return font;
    }

    struct PlainTile {
        std::string path;
        int width;  // as the scene decodes it
        int height;
    };
    std::vector<PlainTile> _tiles;
    struct PlainLabel {
        TTF_Font* font;
        std::string text;
        std::optional<PlainTextEffects> effects;
    };
    std::vector<PlainLabel> _labels;
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
};

// createScene runs populateQuestion: arg 0 the phrase, the slots and a fresh keypad; arg 1 the
// board restored from "savedgamestate.plist"; arg 2 the end-of-game screen after the last
// puzzle. Timed up to a scene ready to draw (its labels rasterised), from no other puzzle
// running and its tiles decoded afresh, as for a puzzle never seen before.
void BM_BuildPuzzleSceneVersusPlainLibraries(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const int lastPosition = [] {
        benchgame::prepare();
        return LevelHelper::sharedLevelHelper()->getTotalQuestions();
    }();
    GameScene* scene = puzzlebench::openPuzzle(kind == 2 ? lastPosition : 0);
    engine::Director* director = engine::Director::getInstance();
    const std::string saved = benchgame::writable() + SavedGameState::kFileName;
    if (kind == 1) {
        puzzlebench::tapNextTile(scene, 0);
        director->mainLoop(0.5f);
        scene->saveGameState(scene->getCurrentPos());
    } else {
        std::remove(saved.c_str());
    }
    PlainSceneBuild plainBuild;
    NoDrawing noDrawing;
    double ours = 0, plain = 0, plainEffects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The scene that left saved its board; a fresh keypad needs none.
        director->replaceScene(engine::Scene::create());
        director->mainLoop(puzzlebench::kFrame);
        if (kind != 1) std::remove(saved.c_str());
        engine::TextureCache::getInstance()->removeUnusedTextures();
        state.ResumeTiming();

        Clock::time_point start = Clock::now();
        engine::Scene* built = GameScene::createScene();
        built->visit(noDrawing, engine::AffineTransform::identity());
        ours += secondsSince(start);

        state.PauseTiming();
        plainBuild.record(built);
        state.ResumeTiming();
        start = Clock::now();
        plainEffects += plainBuild.build();
        plain += secondsSince(start);

        state.PauseTiming();
        director->replaceScene(built);
        director->mainLoop(puzzlebench::kFrame);
        state.ResumeTiming();
    }
    static const char* const kKinds[] = {"fresh keypad", "restored board", "end of game"};
    state.SetLabel(kKinds[kind]);
    benchgame::reportRatio(state, ours, plain, 1e6, "us");
    state.counters["plain_effects_us"] = plainEffects * 1e6 / static_cast<double>(state.iterations());
    state.counters["tiles"] = static_cast<double>(plainBuild.tileCount());
    state.counters["labels"] = static_cast<double>(plainBuild.labelCount());
    director->reset();
}
BENCHMARK(BM_BuildPuzzleSceneVersusPlainLibraries)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
