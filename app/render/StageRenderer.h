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
    // The same picture onto a target that still holds the one this renderer drew last (by
    // draw or drawChanged, with the same view): only the region where the picture changed is
    // drawn again, under a clip rectangle, with everything that reaches into it, so its
    // pixels are the ones a whole draw gives. Another view draws everything. Returns the
    // region drawn, in pixels: empty when nothing changed.
    SDL_Rect drawChanged(rt::Player& player, const StageView& view);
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

    // One part of the picture, in paint order: a clip's glow and shapes, or (after its
    // children) its caption and done mark, or (no clip) the shown advert; with the matrix,
    // alpha and windows it is drawn with, whether a wordless clip (Clip::wordless) holds it or
    // is it, a digest of what it draws and the pixels it covers.
    struct Item {
        const rt::Clip* clip = nullptr;
        bool last = false;
        rt::Matrix m;
        double alpha = 1;
        std::optional<SDL_Rect> window;
        bool heldWordless = false;  // an ancestor is wordless: no words at all
        bool noWords = false;       // it or an ancestor is wordless: no words in its shapes
        std::uint64_t hash = 0;
        rt::Rect px;
    };
    void plan(const rt::Clip& clip, const rt::Matrix& parent, double parentAlpha, const std::optional<SDL_Rect>& window,
              bool heldWordless, std::vector<Item>& out) const;
    std::vector<Item> planPicture(rt::Player& player) const;
    bool labelBox(const Item& item, rt::Rect& box) const;
    static bool showsName(const rt::Clip& clip);
    std::uint64_t hashOf(rt::Player& player, const Item& item) const;
    void drawItem(rt::Player& player, const Item& item);
    rt::Rect drawAndMeasure(rt::Player& player, const Item& item, bool measureOnly);
    void reach(rt::Point p);
    int fittingPx(const std::string& text, int px, int widthPx);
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
    std::vector<SDL_Vertex> batch_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::string, TextTexture> texts_;
    std::optional<SDL_Rect> clip_;  // the clip rectangle in force, in pixels
    std::vector<Item> items_;       // the picture drawn last
    std::optional<StageView> drawnView_;
    bool measuring_ = false;        // primitives only extend reach_, nothing is drawn
    bool reached_ = false;
    rt::Rect reach_;                // what the item being drawn covers, in pixels
};

}  // namespace app
