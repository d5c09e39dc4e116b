// The least a program does to show a phone's first picture and then keep it on the screen:
// opens a window, draws one PNG stretched over it, presents it, writes the monotonic time of
// that present (seconds) to the file given, and then waits for events until it is closed.
//   plain_sdl_window PICTURE.png WIDTH HEIGHT TIME_FILE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: plain_sdl_window PICTURE.png WIDTH HEIGHT TIME_FILE\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::atoi(argv[2]), std::atoi(argv[3]), SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
    if (!picture) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (std::FILE* file = std::fopen(argv[4], "w")) {
        std::fprintf(file, "%.6f\n", static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9);
        std::fclose(file);
    }
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, picture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_Quit();
    return 0;
}
