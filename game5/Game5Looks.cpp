// The looks game 5's clips share (Game5Looks.h).
#include "game5/Game5Looks.h"

#include "game5/Game5Content.h"
#include "game5/Game5Tables.h"
#include "template/families/FamilyLooks.h"

namespace game5 {

rt::Shape decoration(rt::Shape s) {
    s.hit = false;
    return s;
}

rt::Look closeUpLook(const std::string& title) {
    return {rt::box(kRoomArea.x, kRoomArea.y, kRoomArea.w, kRoomArea.h, kCloseUpFill, kInk, 2),
            rt::label(title, kRoomArea.x + 10, kRoomArea.y + 8, kRoomArea.w - 20, 28, 16)};
}

rt::Look roomLook(double x, double y, const std::string& text, rt::Colour fill) {
    rt::Look l = {rt::box(x - 75, y - 50, 150, 100, fill)};
    if (!text.empty()) l.push_back(rt::label(text, x - 75, y + 23, 150, 22, 12));
    return l;
}

rt::Placement itemBox(const std::string& name, int from, int to, double x, double y, int item) {
    return tpl::placeControl(name, from, to, x, y, 110, 64, kItemFill, itemNames()[static_cast<std::size_t>(item - 1)]);
}

rt::Placement noteBox(const std::string& name, int from, int to, double x, double y, double w, double h,
                      const std::string& text, double size, rt::Colour fill) {
    rt::Placement p = rt::place("", name, from, to, x, y);
    p.look = {decoration(rt::box(-w / 2, -h / 2, w, h, fill, kNoteInk)), tpl::words(text, -w / 2, -h / 2, w, h, size)};
    return p;
}

void registerStateLine(rt::Registry& registry, const std::string& cls, const std::vector<std::string>& texts,
                       std::vector<std::pair<std::string, int>> labels) {
    rt::Timeline tl;
    tl.frames = static_cast<int>(texts.size());
    tl.autoplay = false;
    tl.labels = std::move(labels);
    for (std::size_t k = 0; k < texts.size(); ++k)
        tl.frameLooks[static_cast<int>(k) + 1] = {decoration(rt::label(texts[k], -70, -11, 140, 22, 12))};
    registry.addPlain(cls, tl);
}

}  // namespace game5
