#include "app/render/StageRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>

#include "runtime/clip.h"

namespace app {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr rt::Colour kStageBackground = 0xFFFFFFFF;
// Looks for the player: how much of an inert control shows through, the caption's size in
// stage units and its colours, and the colour that marks what is done.
constexpr double kInertAlpha = 0.35;
constexpr double kCaptionUnits = 14;
constexpr rt::Colour kCaptionInk = 0xFF202040u, kCaptionPlate = 0xD8FFFFF4u;
constexpr rt::Colour kDone = 0xFF2E9E44u;
// Text: never set under kSmallestPx (words stay readable) nor over kLargestPx.
constexpr int kSmallestPx = 9, kLargestPx = 400;
// Caches: the open fonts are closed together past kFonts sizes; past kTexts text textures,
// those not drawn in the last kTextDraws drawings go.
constexpr std::size_t kFonts = 48, kTexts = 256;
constexpr std::uint64_t kTextDraws = 2;

// Scales the colour's own alpha by `alpha` and keeps the other bits. 0x80FF0000 at 0.5 gives 128 *
// 0.5 = 64, so 0x40FF0000. The result keeps alpha in the top byte, which is what sdlColour()
// unpacks and what callers test for zero.
std::uint32_t rgbaOf(rt::Colour c, double alpha) {
    double a = static_cast<double>((c >> 24) & 0xFF) * std::clamp(alpha, 0.0, 1.0);
    auto ai = static_cast<std::uint32_t>(std::lround(a));
    return (c & 0x00FFFFFFu) | (ai << 24);
}

SDL_Color sdlColour(std::uint32_t argb) {
    return SDL_Color{static_cast<Uint8>((argb >> 16) & 0xFF), static_cast<Uint8>((argb >> 8) & 0xFF),
                     static_cast<Uint8>(argb & 0xFF), static_cast<Uint8>((argb >> 24) & 0xFF)};
}

// The root of the area factor, one number for matrices that stretch unevenly: scales of 2 and 8
// give 4. The absolute value keeps mirrored clips positive, and rotation doesn't change it.
double matrixScale(const rt::Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

// The corners run in order around the box, as fillConvex() and stroke() need; mapping each one
// keeps a rotated or skewed box exact.
std::vector<rt::Point> rectPoints(const rt::Rect& r, const rt::Matrix& m) {
    return {m.apply({r.x, r.y}), m.apply({r.right(), r.y}), m.apply({r.right(), r.bottom()}), m.apply({r.x, r.bottom()})};
}

std::vector<rt::Point> ellipsePoints(const rt::Rect& r, const rt::Matrix& m) {
    double rx = r.w / 2, ry = r.h / 2;
    double perimeterPx = 2 * kPi * std::max(rx, ry) * matrixScale(m);
    // About one segment per 5 pixels of the larger radius's circle: a radius of 50 pixels has a
    // perimeter of 314 and gets 62 segments. The limits keep tiny ellipses round and huge ones
    // affordable.
    int n = std::clamp(static_cast<int>(perimeterPx / 5), 16, 128);
    std::vector<rt::Point> pts;
    pts.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        double t = 2 * kPi * i / n;
        pts.push_back(m.apply({r.x + rx + rx * std::cos(t), r.y + ry + ry * std::sin(t)}));
    }
    return pts;
}

// A clip draws a look of its own when its class or the instance gives it one; a clip drawn
// only from the look its parent placed it with (a hotspot, a plain button) has none.
bool hasOwnLook(const rt::Clip& c) {
    const rt::Timeline& tl = c.timeline();
    return !tl.look.empty() || !tl.frameLooks.empty() || !c.look.empty() || !c.graphics().shapes().empty();
}

bool drawsText(const rt::Clip& c) {
    bool text = false;
    c.forEachShape([&](const rt::Shape& s) {
        if (s.kind == rt::Shape::Kind::Text && !s.text.empty()) text = true;
    });
    if (text) return true;
    // Hidden children are skipped with all their descendants; the clip's own `visible` isn't
    // tested, as drawClip() has already done that.
    for (auto& ch : c.children())
        if (ch->visible && drawsText(*ch)) return true;
    return false;
}

// Splits at spaces only and drops empty pieces, so runs of spaces shrink to one when textTexture()
// joins the words again. Text of spaces alone gives no words.
std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string cur;
    for (char ch : text) {
        if (ch == ' ') {
            if (!cur.empty()) words.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) words.push_back(cur);
    return words;
}

}  // namespace

namespace {

// FNV-1a over the values that decide a picture.
struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    // Hashes the bytes of the value, so the test is for identical bits: 0.0 and -0.0 give
    // different digests.
    void num(double v) { bytes(&v, sizeof v); }
    void word(std::uint64_t v) { bytes(&v, sizeof v); }
    void text(const std::string& t) {
        // The length goes first so that neighbouring texts can't run together: "ab" then "c" would
        // otherwise hash like "a" then "bc".
        word(t.size());
        bytes(t.data(), t.size());
    }
    void shape(const rt::Shape& s) {
        word(static_cast<std::uint64_t>(s.kind));
        for (double v : {s.x, s.y, s.w, s.h, s.strokeWidth, s.textSize}) num(v);
        word((static_cast<std::uint64_t>(s.fill) << 32) | s.stroke);
        text(s.text);
    }
    // What drawClip reads, in the order it draws.
    void clip(const rt::Clip& c) {
        // Uses the same limit as drawClip(), so changes inside a clip that isn't drawn leave the
        // digest alone.
        if (!c.visible || c.alpha <= 0.001) return;
        // This mark and the one after the children bracket the clip, so a child and a following
        // sibling with the same contents give different digests.
        word(0xC11Bull);
        rt::Matrix m = c.matrix();
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, c.alpha}) num(v);
        // One bit per state: an inert control with a window gives 1 + 4 = 5. The window and glow
        // bits also say whether their values follow in the stream.
        word((c.inertControl() ? 1u : 0u) | (c.showsDone() ? 2u : 0u) | (c.window ? 4u : 0u) | (c.glow ? 8u : 0u));
        if (c.window) for (double v : {c.window->x, c.window->y, c.window->w, c.window->h}) num(v);
        if (c.glow) for (double v : {c.glow->alpha, c.glow->blurX, c.glow->blurY, c.glow->strength}) num(v);
        if (c.glow) word(c.glow->colour);
        text(c.caption);
        text(c.name());
        c.forEachShape([&](const rt::Shape& s) { shape(s); });
        for (auto& k : c.children()) clip(*k);
        word(0xE4Dull);
    }
};

}  // namespace

// Covers the stage size, scale mode, alignment, clip tree, advert states and the optional overlay.
// The view's size and position are not in it, so a caller that compares digests must watch for a
// resized target separately.
std::uint64_t sceneDigest(const rt::Player& player, const rt::Look* overlay) {
    Digest d;
    const auto& cfg = player.config();
    for (double v : {cfg.stageWidth, cfg.stageHeight}) d.num(v);
    d.text(player.scaleMode);
    d.text(player.align);
    d.clip(player.stage());
    const auto& sv = player.services();
    d.word((sv.banner && sv.banner->interstitialShowing() ? 1u : 0u) | (sv.video && sv.video->showing() ? 2u : 0u) |
           (sv.banner && sv.banner->bannerShown() ? 4u : 0u));
    if (overlay)
        for (auto& s : *overlay) d.shape(s);
    return d.h;
}

StageView fitStage(const rt::Player& player, int x, int y, int width, int height) {
    StageView v;
    double sw = player.config().stageWidth, sh = player.config().stageHeight;
    // With an empty stage or target there is nothing to divide by or fit into, and the default
    // view is returned.
    if (sw <= 0 || sh <= 0 || width <= 0 || height <= 0) return v;
    v.offsetX = x;
    v.offsetY = y;
    if (player.scaleMode == "exactFit") {
        v.scaleX = width / sw;
        v.scaleY = height / sh;
        return v;
    }
    // The smaller ratio keeps the whole stage visible without distortion. An 800 by 600 stage in
    // 1000 by 600 pixels gives min(1.25, 1) = 1, and centring then adds (1000 - 800) / 2 = 100 to
    // offsetX.
    double s = std::min(width / sw, height / sh);
    v.scaleX = v.scaleY = s;
    // Only "TL" keeps the stage at the top left; every other alignment value is centred.
    if (player.align != "TL") {
        v.offsetX += (width - sw * s) / 2;
        v.offsetY += (height - sh * s) / 2;
    }
    return v;
}

// In stage units: 76 is the button's 60 plus a margin of 16 from the right edge. drawAdverts()
// draws the X in this same rectangle, so the visible button follows any change here.
rt::Rect advertCloseButton(const rt::Player& player) {
    return {player.config().stageWidth - 76, 16, 60, 60};
}

// ESCAPEPACK_FONT wins when it names a regular file; otherwise it is passed over and the fixed
// paths are tried in turn. The error_code overload keeps an unreadable path from throwing. An
// empty result means no font.
std::string findFont() {
    std::error_code ec;
    if (const char* env = std::getenv("ESCAPEPACK_FONT"); env && *env) {
        if (std::filesystem::is_regular_file(env, ec)) return env;
    }
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
                          "/usr/share/fonts/dejavu/DejaVuSans.ttf"}) {
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

StageRenderer::StageRenderer(SDL_Renderer* target, rt::Trace* trace) : target_(target), trace_(trace) {
    // TTF_Init counts its callers; every renderer takes one reference and gives it back.
    if (TTF_Init() != 0) {
        if (trace_) trace_->line(std::string("render: font engine failed to start: ") + TTF_GetError());
    } else {
        // Only searched for once the font engine runs. If it doesn't, the path stays empty, font()
        // returns null and everything but text is still drawn.
        fontPath_ = findFont();
        if (fontPath_.empty() && trace_)
            trace_->line("render: no font found (install fonts-dejavu-core or set ESCAPEPACK_FONT); text is left out");
    }
    // Triangles without a texture are drawn with the renderer's blend mode, so translucent fills
    // and glows depend on this. Text textures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

// The SDL renderer must still exist here, because the cached textures belong to it. Fonts are
// closed before TTF_Quit(), which may shut down the library they live in.
StageRenderer::~StageRenderer() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    bool started = TTF_WasInit() > 0;
    for (auto& [px, f] : fonts_) TTF_CloseFont(f);
    if (started) TTF_Quit();
}

// ------------------------------------------------------------------ primitives

void StageRenderer::triangle(rt::Point a, rt::Point b, rt::Point c, std::uint32_t argb) {
    for (rt::Point p : {a, b, c}) reach(p);
    if (measuring_) return;
    SDL_Color col = sdlColour(argb);
    for (rt::Point p : {a, b, c})
        batch_.push_back(SDL_Vertex{SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}, col, SDL_FPoint{0, 0}});
}

void StageRenderer::flush() {
    if (batch_.empty()) return;
    // Without an index list, every three vertices form one triangle, which is how triangle()
    // queues them.
    SDL_RenderGeometry(target_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
}

// Fans out from the first point: four corners give the triangles 0-1-2 and 0-2-3. This holds only
// for convex outlines; there the triangles don't overlap, so a translucent fill stays even.
void StageRenderer::fillConvex(const std::vector<rt::Point>& pts, rt::Colour colour, double alpha) {
    std::uint32_t c = rgbaOf(colour, alpha);
    if ((c >> 24) == 0 || pts.size() < 3) return;
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) triangle(pts[0], pts[i], pts[i + 1], c);
}

// A stroke centred on the outline, `widthPx` wide in target pixels, with mitred joins
// (closed outlines) or square caps (open lines).
void StageRenderer::stroke(const std::vector<rt::Point>& in, bool closed, double widthPx, rt::Colour colour, double alpha) {
    std::uint32_t c = rgbaOf(colour, alpha);
    if ((c >> 24) == 0 || widthPx <= 0) return;
    std::vector<rt::Point> pts;
    // Points that coincide with the one before are dropped, because normal() divides by the
    // segment's length and a zero length would spoil the vertices.
    for (rt::Point p : in)
        if (pts.empty() || std::hypot(p.x - pts.back().x, p.y - pts.back().y) > 1e-6) pts.push_back(p);
    // An outline that repeats its first point at the end would have a zero-length closing segment,
    // so the repeat goes too.
    if (closed && pts.size() > 1 && std::hypot(pts.front().x - pts.back().x, pts.front().y - pts.back().y) <= 1e-6)
        pts.pop_back();
    double hw = widthPx / 2;
    if (pts.size() < 2) {
        if (!pts.empty()) {  // a dot
            rt::Point p = pts[0];
            fillConvex({{p.x - hw, p.y - hw}, {p.x + hw, p.y - hw}, {p.x + hw, p.y + hw}, {p.x - hw, p.y + hw}}, colour, alpha);
        }
        return;
    }
    // A unit vector at right angles to the segment: from (0,0) to (10,0) it is (0,1). The points
    // must differ.
    auto normal = [](rt::Point a, rt::Point b) {
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        return rt::Point{-dy / len, dx / len};
    };
    // A closed outline with only two distinct points encloses nothing and is drawn as an open
    // line.
    if (!closed || pts.size() == 2) {
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            rt::Point a = pts[i], b = pts[i + 1];
            rt::Point n = normal(a, b);
            rt::Point d{n.y, -n.x};  // along the segment
            // Only the two ends of the whole line are lengthened by half the width: a line from x
            // = 0 to 10, 4 wide, covers -2 to 12.
            if (i == 0) a = {a.x - d.x * hw, a.y - d.y * hw};
            if (i + 2 == pts.size()) b = {b.x + d.x * hw, b.y + d.y * hw};
            rt::Point p1{a.x + n.x * hw, a.y + n.y * hw}, p2{b.x + n.x * hw, b.y + n.y * hw};
            rt::Point p3{b.x - n.x * hw, b.y - n.y * hw}, p4{a.x - n.x * hw, a.y - n.y * hw};
            triangle(p1, p2, p3, c);
            triangle(p1, p3, p4, c);
        }
        return;
    }
    std::size_t n = pts.size();
    std::vector<rt::Point> outer(n), inner(n);
    for (std::size_t i = 0; i < n; ++i) {
        rt::Point prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        rt::Point n1 = normal(prev, cur), n2 = normal(cur, next);
        rt::Point mitre{n1.x + n2.x, n1.y + n2.y};
        double ml = std::hypot(mitre.x, mitre.y);
        // Where the path turns straight back, the two normals cancel and there is no direction to
        // normalise, so the first normal is used.
        if (ml < 1e-9) mitre = n1; else mitre = {mitre.x / ml, mitre.y / ml};
        // Lengthens the mitre so that both edges stay `hw` from the outline. At a right angle the
        // product is 0.707, so hw = 2 gives 2.83. The floor of 0.25 limits spikes at sharp corners
        // to four times hw.
        double len = hw / std::max(mitre.x * n1.x + mitre.y * n1.y, 0.25);
        outer[i] = {cur.x + mitre.x * len, cur.y + mitre.y * len};
        inner[i] = {cur.x - mitre.x * len, cur.y - mitre.y * len};
    }
    // Joins the outer and inner outlines into a ring, two triangles per side, with the last side
    // closing back to point 0.
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        triangle(outer[i], outer[j], inner[j], c);
        triangle(outer[i], inner[j], inner[i], c);
    }
}

// ------------------------------------------------------------------ text

TTF_Font* StageRenderer::font(int px) {
    if (fontPath_.empty()) return nullptr;
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    // Every window size brings its own pixel sizes; drawn texts keep their textures, so the
    // open fonts can go whenever there are many.
    if (fonts_.size() >= kFonts) {
        for (auto& [size, f] : fonts_) TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), px);
    if (!f) {
        if (trace_) trace_->line("render: cannot open font " + fontPath_ + ": " + TTF_GetError());
        fontPath_.clear();
        return nullptr;
    }
    fonts_[px] = f;
    return f;
}

// The text in white (tinted when drawn), wrapped at `wrapPx` when that is positive, each
// line centred.
const StageRenderer::TextTexture* StageRenderer::textTexture(const std::string& text, int px, int wrapPx) {
    // The two numbers come first, so colons in the text can't make two keys alike. The colour
    // isn't part of the key, because one white texture serves all colours.
    std::string key = std::to_string(px) + ":" + std::to_string(wrapPx) + ":" + text;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        // Marks the texture as in use, which keeps dropStaleTextures() from destroying it.
        it->second.lastUse = drawCount_;
        return &it->second;
    }
    TTF_Font* f = font(px);
    if (!f) return nullptr;

    std::vector<std::string> lines;
    std::size_t start = 0;
    // The `<=` lets a text that ends in a newline produce its last, empty line: "a\n" gives "a"
    // and "".
    while (start <= text.size()) {
        std::size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::string cur;
        for (const std::string& w : splitWords(para)) {
            std::string trial = cur.empty() ? w : cur + " " + w;
            int tw = 0, th = 0;
            TTF_SizeUTF8(f, trial.c_str(), &tw, &th);
            // Fills each line greedily. A single word wider than `wrapPx` is not broken but stands
            // alone on its line, so the texture can be wider than asked.
            if (wrapPx > 0 && tw > wrapPx && !cur.empty()) {
                lines.push_back(cur);
                cur = w;
            } else {
                cur = trial;
            }
        }
        // Pushed even when empty, so a blank line in the text keeps its height.
        lines.push_back(cur);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }

    int skip = TTF_FontLineSkip(f);
    std::vector<SDL_Surface*> rendered;
    int width = 1;
    for (auto& l : lines) {
        // An empty line gets no surface but still takes its place in the list, since the index
        // below sets the vertical position.
        SDL_Surface* s = l.empty() ? nullptr : TTF_RenderUTF8_Blended(f, l.c_str(), SDL_Color{255, 255, 255, 255});
        if (s) width = std::max(width, s->w);
        rendered.push_back(s);
    }
    int height = std::max(1, skip * static_cast<int>(lines.size()));
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    TextTexture tt;
    if (block) {
        SDL_FillRect(block, nullptr, 0);
        for (std::size_t i = 0; i < rendered.size(); ++i) {
            SDL_Surface* s = rendered[i];
            if (!s) continue;
            // Copies the glyph pixels with their alpha unchanged. Blending them onto the
            // transparent block would alter the soft edges.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect dst{(width - s->w) / 2, static_cast<int>(i) * skip, s->w, s->h};
            SDL_BlitSurface(s, nullptr, block, &dst);
        }
        tt.texture = SDL_CreateTextureFromSurface(target_, block);
        if (tt.texture) SDL_SetTextureBlendMode(tt.texture, SDL_BLENDMODE_BLEND);
        tt.w = width;
        tt.h = height;
        SDL_FreeSurface(block);
    }
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
    // A failure isn't cached, so the next draw tries again.
    if (!tt.texture) return nullptr;
    tt.lastUse = drawCount_;
    // The pointer lasts until dropStaleTextures() removes the entry, so callers use it at once and
    // don't keep it between draws.
    return &texts_.emplace(key, tt).first->second;
}

void StageRenderer::dropStaleTextures() {
    if (texts_.size() < kTexts) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastUse + kTextDraws < drawCount_) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// The size, at most `px`, at which the longest word of `text` fits `widthPx`, so that a long
// name stays inside its card; never under 9 px (nor over `px`), where words stay readable.
int StageRenderer::fittingPx(const std::string& text, int px, int widthPx) {
    const int floorPx = std::min(px, kSmallestPx);
    while (px > floorPx) {
        TTF_Font* f = font(px);
        if (!f) return px;
        int widest = 0;
        for (const std::string& w : splitWords(text)) {
            int tw = 0, th = 0;
            TTF_SizeUTF8(f, w.c_str(), &tw, &th);
            widest = std::max(widest, tw);
        }
        if (widest <= widthPx) break;
        --px;
    }
    return px;
}

// Text inside `box` (clip units), centred in it; lines wider than the box wrap, and a word
// wider than the box is set smaller (fittingPx).
void StageRenderer::drawText(const std::string& text, const rt::Rect& box, double sizeUnits, rt::Colour colour,
                             const rt::Matrix& m, double alpha) {
    if (text.empty()) return;
    std::uint32_t c = rgbaOf(colour, alpha);
    if ((c >> 24) == 0) return;
    double scale = matrixScale(m);
    if (scale <= 1e-6) return;
    int px = std::clamp(static_cast<int>(std::lround(sizeUnits * scale)), 1, kLargestPx);
    int wrapPx = box.w > 0 ? static_cast<int>(std::ceil(box.w * scale)) : 0;
    if (wrapPx > 0) px = fittingPx(text, px, wrapPx);
    const TextTexture* tt = textTexture(text, px, wrapPx);
    if (!tt) return;
    double w = tt->w / scale, h = tt->h / scale;
    double lx = box.w > 0 ? box.x + (box.w - w) / 2 : box.x;
    double ly = box.h > h ? box.y + (box.h - h) / 2 : box.y;
    blit(*tt, {lx, ly, w, h}, m, c);
}

// A text texture onto `box` (clip units) in the colour `rgba`. Upright at the texture's own
// size (text rendered at the scale it is drawn at), it lands on whole pixels, one texel to a
// pixel, so it stays as sharp as it was rendered.
void StageRenderer::blit(const TextTexture& tt, const rt::Rect& box, const rt::Matrix& m, std::uint32_t rgba) {
    double lx = box.x, ly = box.y, w = box.w, h = box.h;
    rt::Point p[4] = {m.apply({lx, ly}), m.apply({lx + w, ly}), m.apply({lx + w, ly + h}), m.apply({lx, ly + h})};
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 && std::abs(p[2].x - p[0].x - tt.w) < 1 && std::abs(p[2].y - p[0].y - tt.h) < 1) {
        double x0 = std::round(p[0].x), y0 = std::round(p[0].y);
        p[0] = {x0, y0};
        p[1] = {x0 + tt.w, y0};
        p[2] = {x0 + tt.w, y0 + tt.h};
        p[3] = {x0, y0 + tt.h};
    }
    SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Color col = sdlColour(rgba);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = SDL_Vertex{SDL_FPoint{static_cast<float>(p[i].x), static_cast<float>(p[i].y)}, col, uv[i]};
    for (const rt::Point& q : p) reach(q);
    if (measuring_) return;
    int idx[6] = {0, 1, 2, 0, 2, 3};
    flush();
    SDL_RenderGeometry(target_, tt.texture, v, 4, idx, 6);
}

// ------------------------------------------------------------------ shapes and clips

void StageRenderer::drawShape(const rt::Shape& s, const rt::Matrix& m, double alpha) {
    double scale = matrixScale(m);
    // At least one pixel, so thin strokes don't vanish at small scales. Rectangles and ellipses
    // skip the outline at width 0, while a line is still drawn one pixel wide.
    double strokePx = std::max(1.0, s.strokeWidth * scale);
    switch (s.kind) {
    case rt::Shape::Kind::Rect: {
        auto pts = rectPoints({s.x, s.y, s.w, s.h}, m);
        fillConvex(pts, s.fill, alpha);
        if (s.strokeWidth > 0) stroke(pts, true, strokePx, s.stroke, alpha);
        break;
    }
    case rt::Shape::Kind::Ellipse: {
        if (s.w <= 0 || s.h <= 0) break;
        auto pts = ellipsePoints({s.x, s.y, s.w, s.h}, m);
        fillConvex(pts, s.fill, alpha);
        if (s.strokeWidth > 0) stroke(pts, true, strokePx, s.stroke, alpha);
        break;
    }
    case rt::Shape::Kind::Line:
        stroke({m.apply({s.x, s.y}), m.apply({s.x + s.w, s.y + s.h})}, false, strokePx, s.stroke, alpha);
        break;
    case rt::Shape::Kind::Text:
        drawText(s.text, {s.x, s.y, s.w, s.h}, s.textSize, s.fill, m, alpha);
        break;
    }
}

// A soft halo in the glow colour around every outline of the clip and its visible
// descendants, drawn beneath them: layered strokes, widest and faintest first.
void StageRenderer::drawGlow(const rt::Clip& clip, const rt::Matrix& m, double alpha) {
    // The caller must have checked that the clip has a glow.
    const rt::Glow& g = *clip.glow;
    double viewScale = std::sqrt(std::abs(view_.scaleX * view_.scaleY));
    double blurPx = std::max(1.0, (g.blurX + g.blurY) / 2 * viewScale);
    double target = std::clamp(g.alpha * g.strength * 0.35, 0.0, 0.85) * alpha;
    if (target <= 0) return;
    const int steps = std::clamp(2 + 2 * g.quality, 3, 8);
    // Where all the layers overlap, their combined opacity is to reach `target`: 1 - (1 -
    // layerAlpha)^steps. A target of 0.5 in 4 steps gives 0.159 per layer. The cap at 0.999 keeps
    // the power from acting on zero.
    double layerAlpha = 1 - std::pow(1 - std::min(target, 0.999), 1.0 / steps);
    rt::Colour colour = 0xFF000000u | (g.colour & 0x00FFFFFFu);

    struct Outline {
        std::vector<rt::Point> pts;
        bool closed;
        // A line's own width in pixels, so that the halo starts from its edges; filled shapes have
        // 0, as their outline is the edge already.
        double basePx;
    };
    std::vector<Outline> outlines;
    // A lambda can't name itself, so it receives itself as `self`. Each child's matrix is applied
    // on the right, the same order drawClip() uses.
    auto collect = [&](auto&& self, const rt::Clip& c, const rt::Matrix& cm) -> void {
        c.forEachShape([&](const rt::Shape& s) {
            switch (s.kind) {
            case rt::Shape::Kind::Rect: outlines.push_back({rectPoints({s.x, s.y, s.w, s.h}, cm), true, 0}); break;
            case rt::Shape::Kind::Ellipse:
                if (s.w > 0 && s.h > 0) outlines.push_back({ellipsePoints({s.x, s.y, s.w, s.h}, cm), true, 0});
                break;
            case rt::Shape::Kind::Line:
                outlines.push_back({{cm.apply({s.x, s.y}), cm.apply({s.x + s.w, s.y + s.h})}, false,
                                    std::max(1.0, s.strokeWidth * matrixScale(cm))});
                break;
            case rt::Shape::Kind::Text: break;
            }
        });
        for (auto& ch : c.children())
            if (ch->visible && ch->alpha > 0) self(self, *ch, cm * ch->matrix());
    };
    collect(collect, clip, m);
    // With a blur of 6 pixels and 3 steps the widths are 12, 8 and 4. Pixels close to the outline
    // are covered by every layer and come out strongest, and the halo fades outwards.
    for (int k = steps; k >= 1; --k) {
        double w = 2 * blurPx * k / steps;
        for (auto& o : outlines) stroke(o.pts, o.closed, w + o.basePx, colour, layerAlpha);
    }
}

// The box of the clip's own drawing on the target, in pixels; false when it draws nothing
// of its own.
bool StageRenderer::ownBoxPx(const rt::Clip& clip, const rt::Matrix& m, rt::Rect& out) const {
    // `out` is written only when there is at least one shape, so callers must look at the result
    // first. Children don't count here.
    bool any = false;
    clip.forEachShape([&](const rt::Shape& s) {
        rt::Rect r = m.mapRect(s.box());
        out = any ? out.united(r) : r;
        any = true;
    });
    return any;
}

// Words on a pale plate, centred in `boxPx` and wrapped to its width, at the caption size of
// the view (the same size on every clip, whatever its scale).
void StageRenderer::drawCaption(const std::string& text, const rt::Rect& boxPx, double alpha) {
    if (text.empty() || boxPx.w < 4 || boxPx.h < 4) return;
    double viewScale = std::min(view_.scaleX, view_.scaleY);
    int px = std::max(kSmallestPx, static_cast<int>(std::lround(kCaptionUnits * viewScale)));
    double pad = 3;
    int wrapPx = std::max(1, static_cast<int>(boxPx.w - 2 * pad));
    px = fittingPx(text, px, wrapPx);
    const TextTexture* tt = textTexture(text, px, wrapPx);
    if (!tt) return;
    rt::Point c = boxPx.centre();
    double w = tt->w + 2 * pad, h = tt->h;
    fillConvex({{c.x - w / 2, c.y - h / 2}, {c.x + w / 2, c.y - h / 2}, {c.x + w / 2, c.y + h / 2}, {c.x - w / 2, c.y + h / 2}},
               kCaptionPlate, alpha);
    std::uint32_t ink = rgbaOf(kCaptionInk, alpha);
    if ((ink >> 24) != 0) blit(*tt, {c.x - tt->w / 2.0, c.y - h / 2, static_cast<double>(tt->w), h}, rt::Matrix{}, ink);
}

// A green frame around the clip's drawing and a check mark in a green disc at its bottom
// right, where it keeps clear of the close buttons and titles along the top.
void StageRenderer::drawDone(const rt::Rect& b, double alpha) {
    double viewScale = std::min(view_.scaleX, view_.scaleY);
    double frame = std::max(2.0, 3 * viewScale);
    stroke({{b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}}, true, frame, kDone, alpha);
    double r = std::max(7.0, 11 * viewScale);
    rt::Point c{b.right() - r * 0.6, b.bottom() - r * 0.6};
    fillConvex(ellipsePoints({c.x - r, c.y - r, 2 * r, 2 * r}, rt::Matrix{}), kDone, alpha);
    stroke({{c.x - r * 0.5, c.y}, {c.x - r * 0.1, c.y + r * 0.45}, {c.x + r * 0.55, c.y - r * 0.45}}, false,
           std::max(2.0, r * 0.28), 0xFFFFFFFFu, alpha);
}

void StageRenderer::setClip(const std::optional<SDL_Rect>& r) {
    flush();  // what is batched was meant for the clip in force
    // clip_ mirrors the rectangle SDL holds. drawChildren() reads it to cut nested windows and to
    // restore the outer one, so the clip must be changed through this method alone.
    clip_ = r;
    if (r) SDL_RenderSetClipRect(target_, &*r);
    else SDL_RenderSetClipRect(target_, nullptr);
}

// ------------------------------------------------------------------ the picture's items

namespace {

std::optional<SDL_Rect> meet(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (!a) return b;
    if (!b) return a;
    int x0 = std::max(a->x, b->x), y0 = std::max(a->y, b->y);
    int x1 = std::min(a->x + a->w, b->x + b->w), y1 = std::min(a->y + a->h, b->y + b->h);
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool sameRect(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (!a || !b) return !a && !b;
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

rt::Rect toRect(const SDL_Rect& r) {
    return {static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.w), static_cast<double>(r.h)};
}

// What a glow reads: the outlines of the clip and of its visible descendants.
void hashOutlines(Digest& d, const rt::Clip& c, const rt::Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) d.num(v);
    c.forEachShape([&](const rt::Shape& s) { d.shape(s); });
    for (auto& ch : c.children()) {
        if (!ch->visible || ch->alpha <= 0) continue;
        d.word(0xC4ull);
        hashOutlines(d, *ch, m * ch->matrix());
    }
    d.word(0xE4Dull);
}

}  // namespace

// The items of a clip and its visible descendants, in paint order: the clip's glow and
// shapes, its children (cut to its window when it has one), then its caption and done mark.
void StageRenderer::plan(const rt::Clip& clip, const rt::Matrix& parent, double parentAlpha,
                         const std::optional<SDL_Rect>& window, bool heldWordless, std::vector<Item>& out) const {
    if (!clip.visible) return;
    double alpha = parentAlpha * std::clamp(clip.alpha, 0.0, 1.0);
    if (alpha <= 0.001) return;
    if (clip.inertControl()) alpha *= kInertAlpha;
    rt::Matrix m = parent * clip.matrix();
    const bool noWords = heldWordless || clip.wordless;
    out.push_back(Item{&clip, false, m, alpha, window, heldWordless, noWords});
    if (!clip.children().empty()) {
        std::optional<SDL_Rect> inner = window;
        if (clip.window) {
            // The pixels whose centres lie in the window's box, as the hit tests count them.
            rt::Rect w = m.mapRect(*clip.window);
            int x0 = static_cast<int>(std::lround(w.x)), y0 = static_cast<int>(std::lround(w.y));
            int x1 = static_cast<int>(std::lround(w.right())), y1 = static_cast<int>(std::lround(w.bottom()));
            inner = meet(window, SDL_Rect{x0, y0, x1 - x0, y1 - y0});
        }
        if (!inner || (inner->w > 0 && inner->h > 0))  // else nothing of the children shows
            for (auto& ch : clip.children()) plan(*ch, m, alpha, inner, noWords, out);
    }
    out.push_back(Item{&clip, true, m, alpha, window, heldWordless, noWords});
}

// The box the caption and the done mark of the item's clip go on, in pixels; false when
// there is none.
bool StageRenderer::labelBox(const Item& item, rt::Rect& box) const {
    const rt::Clip& clip = *item.clip;
    bool own = ownBoxPx(clip, item.m, box);
    if (!own && (!clip.caption.empty() || clip.showsDone())) {
        rt::Rect b = clip.bounds();
        box = view_.matrix().mapRect(b);
        own = !b.empty();
    }
    if (!own) return false;
    if (item.window) {  // words go on the part of the clip its windows show
        box = box.intersected(toRect(*item.window));
        if (box.empty()) return false;
    }
    return true;
}

bool StageRenderer::showsName(const rt::Clip& clip) {
    return clip.caption.empty() && !clip.name().empty() && clip.parent() && !dynamic_cast<const rt::TextField*>(&clip) &&
           !hasOwnLook(clip) && !drawsText(clip);
}

std::uint64_t StageRenderer::hashOf(rt::Player& player, const Item& item) const {
    Digest d;
    if (!item.clip) {  // the advert placeholder
        auto& sv = player.services();
        d.word(0xAD5ull | (sv.banner && sv.banner->interstitialShowing() ? 1u : 0u) << 12 |
               (sv.video && sv.video->showing() ? 2u : 0u) << 12);
        return d.h;
    }
    const rt::Clip& c = *item.clip;
    d.word(item.last ? 2 : 1);
    for (double v : {item.m.a, item.m.b, item.m.c, item.m.d, item.m.tx, item.m.ty, item.alpha}) d.num(v);
    if (item.window) d.word((static_cast<std::uint64_t>(static_cast<std::uint32_t>(item.window->x)) << 32) |
                            static_cast<std::uint32_t>(item.window->y));
    if (item.window) d.word((static_cast<std::uint64_t>(static_cast<std::uint32_t>(item.window->w)) << 32) |
                            static_cast<std::uint32_t>(item.window->h));
    d.word(item.heldWordless ? 1 : 0);
    d.word(item.noWords ? 1 : 0);
    if (!item.last) {
        if (c.glow) {
            for (double v : {c.glow->alpha, c.glow->blurX, c.glow->blurY, c.glow->strength}) d.num(v);
            d.word(c.glow->colour);
            d.word(static_cast<std::uint64_t>(c.glow->quality));
            hashOutlines(d, c, item.m);
        }
        c.forEachShape([&](const rt::Shape& s) { d.shape(s); });
        return d.h;
    }
    rt::Rect box;
    if (!labelBox(item, box)) return d.h;
    for (double v : {box.x, box.y, box.w, box.h}) d.num(v);
    d.word(c.showsDone() ? 1 : 0);
    d.text(c.caption.empty() && showsName(c) ? c.name() : c.caption);
    return d.h;
}

void StageRenderer::drawItem(rt::Player& player, const Item& item) {
    if (!item.clip) {
        drawAdverts(player);
        return;
    }
    const rt::Clip& clip = *item.clip;
    if (!item.last) {
        if (clip.glow) drawGlow(clip, item.m, item.alpha);
        // Inside a wordless clip no words are drawn but that clip's own caption (nor the marks
        // of what it holds).
        clip.forEachShape([&](const rt::Shape& s) {
            if (!item.noWords || s.kind != rt::Shape::Kind::Text) drawShape(s, item.m, item.alpha);
        });
        return;
    }
    if (item.heldWordless) return;
    rt::Rect box;
    if (!labelBox(item, box)) return;
    if (!clip.caption.empty()) {
        drawCaption(clip.caption, box, item.alpha);
    } else if (showsName(clip)) {
        // A stand-in until the clip is given a caption: hotspots, plain buttons and items can
        // still be told apart.
        drawCaption(clip.name(), box, item.alpha);
    }
    if (clip.showsDone()) drawDone(box, item.alpha);
}

// Draws the item (or, measuring, only finds where it would draw) and gives the pixels it
// covers, cut to its windows.
rt::Rect StageRenderer::drawAndMeasure(rt::Player& player, const Item& item, bool measureOnly) {
    measuring_ = measureOnly;
    reached_ = false;
    drawItem(player, item);
    measuring_ = false;
    if (!reached_) return {};
    // Whole pixels, one more on every side for the edges the rasteriser rounds.
    double x0 = std::floor(reach_.x) - 1, y0 = std::floor(reach_.y) - 1;
    rt::Rect px{x0, y0, std::ceil(reach_.right()) + 1 - x0, std::ceil(reach_.bottom()) + 1 - y0};
    if (item.window) px = px.intersected(toRect(*item.window));
    return px;
}

void StageRenderer::reach(rt::Point p) {
    if (!reached_) {
        reach_ = {p.x, p.y, 0, 0};
        reached_ = true;
        return;
    }
    double l = std::min(reach_.x, p.x), t = std::min(reach_.y, p.y);
    double r = std::max(reach_.right(), p.x), b = std::max(reach_.bottom(), p.y);
    reach_ = {l, t, r - l, b - t};
}

std::vector<StageRenderer::Item> StageRenderer::planPicture(rt::Player& player) const {
    std::vector<Item> items;
    plan(player.stage(), view_.matrix(), 1, std::nullopt, false, items);
    items.push_back(Item{});  // the advert placeholder, over everything
    return items;
}

void StageRenderer::drawLook(const rt::Look& look, const StageView& view) {
    // The view is stored as well as passed on through the matrix, because other drawing helpers
    // read their scale from view_.
    view_ = view;
    rt::Matrix m = view.matrix();
    for (auto& s : look) drawShape(s, m, 1);
    flush();
}

// Placeholders of the simulated adverts that cover the app while they show.
void StageRenderer::drawAdverts(rt::Player& player) {
    auto& sv = player.services();
    bool interstitial = sv.banner && sv.banner->interstitialShowing();
    bool video = sv.video && sv.video->showing();
    if (!interstitial && !video) return;
    double w = player.config().stageWidth, h = player.config().stageHeight;
    // The look is built in stage units and mapped by the view below, so the adverts scale with the
    // stage.
    rt::Rect close = advertCloseButton(player);
    rt::Look look;
    if (interstitial) {
        look.push_back(rt::box(0, 0, w, h, 0xF0203050u, 0));
        look.push_back(rt::box(w * 0.15, h * 0.2, w * 0.7, h * 0.6, 0xFFF4E9C8u, 0xFFB08A30u, 4));
        look.push_back(rt::label("ADVERT", w * 0.15, h * 0.27, w * 0.7, 60, 44, 0xFF8A5A00u));
        look.push_back(rt::label("Interstitial advert (simulated)", w * 0.15, h * 0.45, w * 0.7, 40, 24, 0xFF403020u));
        look.push_back(rt::label("Close it with the X in the corner", w * 0.15, h * 0.6, w * 0.7, 30, 18, 0xFF605040u));
    } else {
        look.push_back(rt::box(0, 0, w, h, 0xFA101010u, 0));
        look.push_back(rt::box(w * 0.1, h * 0.12, w * 0.8, h * 0.7, 0xFF303848u, 0xFF8090A0u, 3));
        look.push_back(rt::ellipse(w / 2 - 60, h * 0.47 - 60, 120, 120, 0xFFE0E0E0u, 0xFFFFFFFFu, 3));
        look.push_back(rt::label("VIDEO ADVERT", w * 0.1, h * 0.16, w * 0.8, 50, 36, 0xFFF0F0F0u));
        look.push_back(rt::label("Video advert (simulated)", w * 0.1, h * 0.68, w * 0.8, 40, 24, 0xFFD0D8E0u));
    }
    look.push_back(rt::ellipse(close.x, close.y, close.w, close.h, 0xFFE8E8E8u, 0xFF202020u, 3));
    // Both strokes of the X stay 18 units inside the button's 60, so they end within the disc.
    look.push_back(rt::line(close.x + 18, close.y + 18, close.right() - 18, close.bottom() - 18, 0xFF202020u, 5));
    look.push_back(rt::line(close.right() - 18, close.y + 18, close.x + 18, close.bottom() - 18, 0xFF202020u, 5));
    rt::Matrix m = view_.matrix();
    for (auto& s : look) drawShape(s, m, 1);
    if (video) {  // the play sign
        rt::Point c{w / 2 + 8, h * 0.47};
        // Filled directly, since a look's shapes are rectangles, ellipses, lines and text. It runs
        // from 17 units left of the disc's centre to 38 right, which puts its centre of mass about
        // 1 unit off the middle.
        fillConvex({m.apply({c.x - 25, c.y - 32}), m.apply({c.x + 30, c.y}), m.apply({c.x - 25, c.y + 32})}, 0xFF303848u, 1);
    }
}

void StageRenderer::draw(rt::Player& player, const StageView& view) {
    ++drawCount_;
    view_ = view;
    setClip(std::nullopt);
    double w = player.config().stageWidth, h = player.config().stageHeight;
    rt::Matrix vm = view.matrix();
    fillConvex(rectPoints({0, 0, w, h}, vm), kStageBackground, 1);
    items_ = planPicture(player);
    for (Item& item : items_) {
        item.hash = hashOf(player, item);
        if (!sameRect(clip_, item.window)) setClip(item.window);
        item.px = drawAndMeasure(player, item, false);
    }
    setClip(std::nullopt);
    drawnView_ = view;
    dropStaleTextures();
}

SDL_Rect StageRenderer::drawChanged(rt::Player& player, const StageView& view) {
    double w = player.config().stageWidth, h = player.config().stageHeight;
    rt::Rect stagePx = view.matrix().mapRect({0, 0, w, h});
    auto whole = [](const rt::Rect& r) {
        int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
        int x1 = static_cast<int>(std::ceil(r.right())), y1 = static_cast<int>(std::ceil(r.bottom()));
        return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    };
    const bool sameView = drawnView_ && drawnView_->scaleX == view.scaleX && drawnView_->scaleY == view.scaleY &&
                          drawnView_->offsetX == view.offsetX && drawnView_->offsetY == view.offsetY;
    if (!sameView) {
        draw(player, view);
        return whole(stagePx);
    }
    ++drawCount_;
    view_ = view;
    // Each item is matched with the one of the same clip and part drawn last. Matched items
    // that draw the same and keep their order among themselves (the longest such run) stay;
    // every other item, new, gone, changed or moved in paint order, has the pixels it
    // covered and those it covers now drawn again. Everywhere else the same items lie over
    // each other in the same order, so the pixels are as they were.
    std::vector<Item> next = planPicture(player);
    rt::Rect damage;
    bool any = false;
    auto add = [&](const rt::Rect& r) {
        if (r.w <= 0 || r.h <= 0) return;
        damage = any ? damage.united(r) : r;
        any = true;
    };
    std::unordered_map<const void*, std::size_t> before;  // (clip, part) to its index drawn last
    auto key = [](const Item& item) {
        return static_cast<const void*>(reinterpret_cast<const char*>(item.clip) + (item.last ? 1 : 0));
    };
    before.reserve(items_.size() * 2);
    for (std::size_t i = 0; i < items_.size(); ++i) before.emplace(key(items_[i]), i);
    std::vector<long> match(next.size(), -1);  // index drawn last, for the items that draw the same
    for (std::size_t i = 0; i < next.size(); ++i) {
        next[i].hash = hashOf(player, next[i]);
        auto it = before.find(key(next[i]));
        if (it != before.end() && items_[it->second].hash == next[i].hash) match[i] = static_cast<long>(it->second);
    }
    // The longest run of matched items in the order they were drawn in.
    std::vector<std::size_t> tails, parent(next.size(), next.size());
    std::vector<std::size_t> tailAt;
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (match[i] < 0) continue;
        auto pos = std::lower_bound(tails.begin(), tails.end(), match[i],
                                    [&](std::size_t t, long m) { return match[t] < m; });
        std::size_t k = static_cast<std::size_t>(pos - tails.begin());
        if (k > 0) parent[i] = tails[k - 1];
        if (pos == tails.end()) tails.push_back(i);
        else *pos = i;
    }
    std::vector<bool> kept(next.size(), false), keptBefore(items_.size(), false);
    for (std::size_t i = tails.empty() ? next.size() : tails.back(); i < next.size(); i = parent[i]) {
        kept[i] = true;
        keptBefore[static_cast<std::size_t>(match[i])] = true;
    }
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (!keptBefore[i]) add(items_[i].px);
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (kept[i]) {
            next[i].px = items_[static_cast<std::size_t>(match[i])].px;
            continue;
        }
        next[i].px = drawAndMeasure(player, next[i], true);
        add(next[i].px);
    }
    items_ = std::move(next);
    if (!any) return SDL_Rect{0, 0, 0, 0};
    damage = damage.intersected(stagePx);
    SDL_Rect d = whole(damage);
    if (d.w <= 0 || d.h <= 0) return SDL_Rect{0, 0, 0, 0};
    const rt::Rect dr = toRect(d);
    setClip(d);
    fillConvex(rectPoints({0, 0, w, h}, view.matrix()), kStageBackground, 1);
    for (const Item& item : items_) {
        if (item.px.w <= 0 || item.px.h <= 0 || !item.px.intersects(dr)) continue;
        std::optional<SDL_Rect> cut = meet(item.window, d);
        if (cut->w <= 0 || cut->h <= 0) continue;
        if (!sameRect(clip_, cut)) setClip(cut);
        drawAndMeasure(player, item, false);
    }
    setClip(std::nullopt);
    dropStaleTextures();
    return d;
}

void StageRenderer::drawBannerStrip(rt::Player& player, int x, int y, int width, int height) {
    ++drawCount_;
    // The strip is laid out in target pixels, so the view is reset and the shapes use an identity
    // matrix.
    view_ = StageView{};
    rt::Look look;
    look.push_back(rt::box(x, y, width, height, 0xFF2A2A2Eu, 0));
    auto& sv = player.services();
    if (sv.banner && sv.banner->bannerShown()) {
        // A smart banner: full width up to a phone banner's proportions, bottom centre.
        double bw = std::min<double>(width - 8, height * 10.0);
        // In a strip of 800 by 60 the banner is min(792, 600) = 600 wide and 52 high, and starts
        // 100 pixels in from the left.
        double bh = height - 8;
        double bx = x + (width - bw) / 2, by = y + 4;
        look.push_back(rt::box(bx, by, bw, bh, 0xFFFFF3B0u, 0xFFB08A30u, 2));
        look.push_back(rt::label("Banner advert (simulated)", bx, by, bw, bh, std::max(10.0, bh * 0.45), 0xFF5A4000u));
    }
    for (auto& s : look) drawShape(s, rt::Matrix{}, 1);
    flush();
    dropStaleTextures();
}

}  // namespace app
