// Drawing, each against the same work done straight on the libraries underneath, timed side by
// side in the same iterations so that the ratio holds on a noisy machine.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/PlainSdlFrame.h"
#include "bench/PuzzleBench.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/src/AutoreleasePool.h"
#include "engine/drawing/CpuRenderer.h"
#include "engine/nodes/Director.h"
#include "engine/media/Image.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/drawing/Texture.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "social/RoundCorneredSprite.h"

namespace {

using benchgame::Clock;
using benchgame::secondsSince;

// A frame of the puzzle scene with a tile always in flight, at the "w800" art's own size (800
// pixels across), against the same frame drawn by a minimal SDL program to the same SDL software
// renderer: arg 0 drawn by the engine through SDL, arg 1 by the CPU compositor of render targets.
void BM_PuzzleFrameVersusPlainSdl(benchmark::State& state) {
    GameScene* scene = puzzlebench::openPuzzle();
    engine::Director* director = engine::Director::getInstance();
    const engine::Size design = director->getVisibleSize();
    const int width = 800;
    const int height = static_cast<int>(design.height * width / design.width);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        engine::SdlRenderer onScreen(sdl, design);
        PlainSdlFrame plainFrame(sdl, design);
        engine::Image picture(width, height);
        engine::CpuRenderer compositor(
            picture, engine::AffineTransform(width / design.width, 0, 0, -height / design.height, 0, height));
        const bool throughSdl = state.range(0) == 0;
        double ours = 0, plain = 0;
        int frame = 0;
        for (auto _ : state) {
            state.PauseTiming();
            puzzlebench::tapNextTile(scene, frame++);
            director->mainLoop(puzzlebench::kFrame);
            plainFrame.record(director->getDrawRoots());
            state.ResumeTiming();

            Clock::time_point start = Clock::now();
            if (throughSdl) {
                onScreen.beginFrame();
                for (engine::Node* root : director->getDrawRoots()) root->visit(onScreen, engine::AffineTransform::identity());
                onScreen.endFrame();
            } else {
                std::fill(picture.pixels().begin(), picture.pixels().end(), 0);
                for (engine::Node* root : director->getDrawRoots()) root->visit(compositor, engine::AffineTransform::identity());
            }
            benchmark::ClobberMemory();
            ours += secondsSince(start);

            start = Clock::now();
            plainFrame.draw();
            benchmark::ClobberMemory();
            plain += secondsSince(start);
        }
        benchgame::reportRatio(state, ours, plain, 1e3, "ms");
        state.SetLabel(throughSdl ? "SDL software renderer" : "CPU compositor");
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    director->reset();
}
BENCHMARK(BM_PuzzleFrameVersusPlainSdl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A friend's picture cut to the round-cornered mask (mask drawn as is, picture times the
// destination's alpha, through a render target) against a plain loop multiplying the picture
// by the mask's alpha.
void BM_MaskedAvatarVersusPlainLoop(benchmark::State& state) {
    benchgame::prepare();
    const engine::Texture* maskTexture = engine::Sprite::create("img/mask.png")->getTexture();
    const engine::Image& mask = maskTexture->getImage();
    engine::Image pixels(mask.width(), mask.height());
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            uint8_t* p = pixels.pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 2), p[1] = static_cast<uint8_t>(y * 2), p[2] = 128, p[3] = 255;
        }
    }
    engine::RefPtr<engine::Texture> avatar(engine::Texture::create(pixels));
    double ours = 0, plain = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        engine::Texture* masked = RoundCorneredSprite::getMaskedTexture(avatar.get());
        benchmark::DoNotOptimize(masked);
        ours += secondsSince(start);

        start = Clock::now();
        const engine::Image::Pixels& m = mask.pixels();
        const engine::Image::Pixels& p = pixels.pixels();
        std::vector<uint8_t> out(p.size());
        for (size_t i = 0; i < out.size(); i += 4) {
            const unsigned alpha = m[i + 3];
            for (size_t k = 0; k < 4; ++k) out[i + k] = static_cast<uint8_t>((p[i + k] * alpha + 127) / 255);
        }
        benchmark::DoNotOptimize(out.data());
        plain += secondsSince(start);

        state.PauseTiming();
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    benchgame::reportRatio(state, ours, plain, 1e3, "ms");
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_MaskedAvatarVersusPlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
