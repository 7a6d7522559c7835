// Draws a player's stage onto an SDL2 renderer: every visible clip in tree order from its
// drawn shapes (filled and outlined rectangles and ellipses, lines, text) with its
// transform, alpha and glow, and the placeholders of shown adverts. Both the window and the
// offscreen screenshots use it.
//
// The looks for the player that rt::Clip documents are drawn here, the same way for the
// shell and every game:
//  - a clip's caption, centred on its own drawing on a pale plate; a clip drawn only from
//    the look it was placed with, without text or caption, shows its instance name instead;
//  - an inert control (Clip::inertControl) is drawn dimmed, with all it holds;
//  - a clip that shows it is done (Clip::showsDone) gets a green frame and a check mark;
//  - the children of a clip with a window are cut to that window (its box on the target).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/look.h"
#include "runtime/player.h"

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
typedef struct _TTF_Font TTF_Font;

namespace app {

// Where the stage lands on the target: pixel = offset + scale * stage unit.
struct StageView {
    double scaleX = 1, scaleY = 1;
    double offsetX = 0, offsetY = 0;
    rt::Point toPixel(rt::Point p) const { return {offsetX + scaleX * p.x, offsetY + scaleY * p.y}; }
    rt::Point toStage(rt::Point p) const { return {(p.x - offsetX) / scaleX, (p.y - offsetY) / scaleY}; }
    rt::Matrix matrix() const { return {scaleX, 0, 0, scaleY, offsetX, offsetY}; }
};

// The view of the stage in a `width` x `height` pixel area at (x, y). Exact-fit scaling
// stretches the stage in both directions; any other mode keeps its proportions and places
// it top-left when the alignment is "TL", centred otherwise.
StageView fitStage(const rt::Player& player, int x, int y, int width, int height);

// The close button of a shown advert placeholder, in stage units.
rt::Rect advertCloseButton(const rt::Player& player);

// The font used for all text: $ESCAPEPACK_FONT when set, else DejaVu Sans at its usual
// Debian path. Empty when none is found.
std::string findFont();

// A digest of everything `StageRenderer::draw` would draw for the player now (the tree as
// drawn, the looks for the player, shown adverts, the banner) and of `overlay`, a look the
// window draws over it: equal digests mean an equal picture, so a window can leave a frame
// that changes nothing undrawn.
std::uint64_t sceneDigest(const rt::Player& player, const rt::Look* overlay = nullptr);

class StageRenderer {
public:
    // `trace` (optional) gets one line when no font is found.
    explicit StageRenderer(SDL_Renderer* target, rt::Trace* trace = nullptr);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // The stage background, the clip tree and, over it, a shown interstitial or video advert.
    void draw(rt::Player& player, const StageView& view);
    // The strip below the stage where the banner advert shows while it is up.
    void drawBannerStrip(rt::Player& player, int x, int y, int width, int height);
    // A look in stage units (used for overlays of the window's own, such as the rating prompt).
    void drawLook(const rt::Look& look, const StageView& view);

    bool hasFont() const { return !fontPath_.empty(); }

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastUse = 0;
    };

    void drawClip(const rt::Clip& clip, const rt::Matrix& parent, double parentAlpha);
    int fittingPx(const std::string& text, int px, int widthPx);
    void drawChildren(const rt::Clip& clip, const rt::Matrix& m, double alpha);
    void drawShape(const rt::Shape& s, const rt::Matrix& m, double alpha);
    void drawGlow(const rt::Clip& clip, const rt::Matrix& m, double alpha);
    void drawCaption(const std::string& text, const rt::Rect& boxPx, double alpha);
    void drawDone(const rt::Rect& boxPx, double alpha);
    bool ownBoxPx(const rt::Clip& clip, const rt::Matrix& m, rt::Rect& out) const;
    void setClip(const std::optional<SDL_Rect>& r);
    void blit(const TextTexture& tt, const rt::Rect& box, const rt::Matrix& m, std::uint32_t rgba);
    void drawText(const std::string& text, const rt::Rect& box, double sizeUnits, rt::Colour colour,
                  const rt::Matrix& m, double alpha);
    void drawAdverts(rt::Player& player);

    void fillConvex(const std::vector<rt::Point>& pts, rt::Colour colour, double alpha);
    void stroke(const std::vector<rt::Point>& pts, bool closed, double widthPx, rt::Colour colour, double alpha);
    void triangle(rt::Point a, rt::Point b, rt::Point c, std::uint32_t rgba);
    void flush();

    TTF_Font* font(int px);
    const TextTexture* textTexture(const std::string& text, int px, int wrapPx);
    void dropStaleTextures();

    SDL_Renderer* target_;
    rt::Trace* trace_;
    std::string fontPath_;
    StageView view_;
    std::uint64_t drawCount_ = 0;
    int wordless_ = 0;  // how many wordless clips hold the clip being drawn
    std::vector<SDL_Vertex> batch_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::string, TextTexture> texts_;
    std::optional<SDL_Rect> clip_;  // the windows the clip being drawn lies in, in pixels
};

}  // namespace app
