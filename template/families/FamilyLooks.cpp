#include "template/families/FamilyLooks.h"

#include "template/families/SwapTile.h"

namespace tpl {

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

rt::Timeline faceTimeline(int faces, double w, double h, rt::Colour fill) {
    std::vector<std::string> words;
    for (int f = 1; f <= (faces > 0 ? faces : 1); ++f) words.push_back(std::to_string(f));
    return faceTimeline(words, w, h, fill);
}

rt::Timeline faceTimeline(const std::vector<std::string>& faces, double w, double h, rt::Colour fill) {
    rt::Timeline tl;
    tl.frames = faces.empty() ? 1 : static_cast<int>(faces.size());
    tl.autoplay = false;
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

void registerTiles(rt::Registry& registry, const std::string& cls, int faces, double w, double h, rt::Colour fill) {
    registry.add<SwapTile>(cls, faceTimeline(faces, w, h, fill));
}

}  // namespace tpl
