/*
 * Draws the player once into an image in memory, one pixel per stage unit, and saves that as a
 * PNG. Each early return frees what was made before it and leaves a message in `error`.
 */
#include "app/render/render.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "app/render/StageRenderer.h"

namespace app {

bool renderShot(rt::Player& player, const std::string& path, std::string& error) {
    int w = static_cast<int>(std::lround(player.config().stageWidth));
    int h = static_cast<int>(std::lround(player.config().stageHeight));
    if (w <= 0 || h <= 0) {
        error = "the stage has no size";
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot make an image: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("cannot start the software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return false;
    }
    {
        // The block destroys the StageRenderer, which holds textures of this renderer, before the
        // renderer itself goes. The flush runs any queued drawing, so the pixels are in the
        // surface before it is saved.
        StageRenderer stage(renderer, &player.trace());
        stage.draw(player, StageView{});
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = "cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace app
