/*
 * Builds simple looks, placements and timelines out of boxes and text. The placement helpers
 * centre each box on its position, and placeControl extends placeCaptioned. The numbered
 * faceTimeline turns its count into words for the list form, and the register functions file the
 * resulting timelines under a class name, either as plain clips or as SwapTile.
 */
#include "template/families/FamilyLooks.h"

#include <algorithm>

#include "template/families/SwapTile.h"

namespace tpl {

// The origin is the centre of the box: 100 by 40 spans -50 to 50 across and -20 to 20 down.
rt::Look labelledBox(double w, double h, rt::Colour fill, const std::string& text, double textSize) {
    return {rt::box(-w / 2, -h / 2, w, h, fill), rt::label(text, -w / 2, -h / 2, w, h, textSize)};
}

rt::Placement placeBox(const std::string& name, int from, int to, double x, double y, double w, double h,
                       rt::Colour fill, const std::string& text) {
    rt::Placement p = rt::place("", name, from, to, x, y);
    p.look = labelledBox(w, h, fill, text);
    return p;
}

std::string forwardDialWords(const std::string& reset) {
    return "Tap a dial to turn it. A dial stops at its last face: " + reset + " to start again";
}

rt::Shape words(const std::string& text, double x, double y, double w, double h, double size, rt::Colour colour) {
    rt::Shape s = rt::label(text, x, y, w, h, size, colour);
    s.hit = false;
    return s;
}

// A 100 by 100 area at the origin with a 20 by 20 hole at (40, 40) gives edges 0, 40, 60, 100 both
// ways. The top and bottom rows each become one full-width box and the middle row two boxes 40
// wide, so four boxes surround the hole.
rt::Look shadeAround(const rt::Rect& area, const std::vector<rt::Rect>& holes, rt::Colour fill) {
    // A grid on every edge of the area and of the holes; each cell lies wholly inside or
    // outside every hole. The cells outside are joined along their rows.
    std::vector<double> xs{area.x, area.right()}, ys{area.y, area.bottom()};
    for (const auto& h : holes) {
        // Clipping to the area keeps the grid from growing past it; a hole wholly outside adds no
        // edges.
        const rt::Rect c = h.intersected(area);
        if (c.empty()) continue;
        xs.insert(xs.end(), {c.x, c.right()});
        ys.insert(ys.end(), {c.y, c.bottom()});
    }
    std::sort(xs.begin(), xs.end());
    // Holes that share an edge with each other or with the area give equal values, which would
    // make cells of zero width.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // Tested only at cell centres, which never lie on a hole's edge because those edges are grid
    // lines, so the strict comparisons are enough.
    auto inHole = [&](double x, double y) {
        return std::any_of(holes.begin(), holes.end(), [&](const rt::Rect& h) {
            return x > h.x && x < h.right() && y > h.y && y < h.bottom();
        });
    };
    rt::Look out;
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        const double y = ys[j], h = ys[j + 1] - ys[j];
        std::size_t i = 0;
        while (i + 1 < xs.size()) {
            if (inHole((xs[i] + xs[i + 1]) / 2, y + h / 2)) {
                ++i;
                continue;
            }
            // k becomes the index of the run's right edge, so the box spans xs[i] to xs[k] and the
            // scan resumes at the cell that ended the run.
            std::size_t k = i + 1;
            while (k + 1 < xs.size() && !inHole((xs[k] + xs[k + 1]) / 2, y + h / 2)) ++k;
            out.push_back(rt::box(xs[i], y, xs[k] - xs[i], h, fill, 0, 0));
            i = k;
        }
    }
    return out;
}

// The text goes into the placement's caption and is not drawn, unlike placeBox, which puts it in
// the look.
rt::Placement placeCaptioned(const std::string& name, int from, int to, double x, double y, double w, double h,
                             rt::Colour fill, const std::string& caption) {
    rt::Placement p = rt::place("", name, from, to, x, y);
    p.look = {rt::box(-w / 2, -h / 2, w, h, fill)};
    p.caption = caption;
    return p;
}

rt::Placement placeControl(const std::string& name, int from, int to, double x, double y, double w, double h,
                           rt::Colour fill, const std::string& caption) {
    rt::Placement p = placeCaptioned(name, from, to, x, y, w, h, fill, caption);
    p.control = true;
    return p;
}

// A count of zero or less still gives one face, labelled 1.
rt::Timeline faceTimeline(int faces, double w, double h, rt::Colour fill) {
    std::vector<std::string> words;
    for (int f = 1; f <= (faces > 0 ? faces : 1); ++f) words.push_back(std::to_string(f));
    return faceTimeline(words, w, h, fill);
}

rt::Timeline faceTimeline(const std::vector<std::string>& faces, double w, double h, rt::Colour fill) {
    rt::Timeline tl;
    tl.frames = faces.empty() ? 1 : static_cast<int>(faces.size());
    tl.autoplay = false;
    // Frames count from 1, so faces[0] is the look of frame 1. An empty list leaves a single frame
    // with no look.
    for (std::size_t f = 0; f < faces.size(); ++f) tl.frameLooks[static_cast<int>(f) + 1] = labelledBox(w, h, fill, faces[f], 16);
    return tl;
}

void registerFaces(rt::Registry& registry, const std::string& cls, int faces, double w, double h, rt::Colour fill) {
    registry.addPlain(cls, faceTimeline(faces, w, h, fill));
}

void registerFaces(rt::Registry& registry, const std::string& cls, const std::vector<std::string>& faces, double w,
                   double h, rt::Colour fill) {
    registry.addPlain(cls, faceTimeline(faces, w, h, fill));
}

// The faces are the same as for registerFaces, but the clips are created as SwapTile instead of
// plain ones.
void registerTiles(rt::Registry& registry, const std::string& cls, int faces, double w, double h, rt::Colour fill) {
    registry.add<SwapTile>(cls, faceTimeline(faces, w, h, fill));
}

}  // namespace tpl
