#include "template/document/DocumentClasses.h"

#include <algorithm>
#include <map>

#include "template/document/BarIcon.h"
#include "template/document/BarScroller.h"
#include "template/document/PlaceLooks.h"

namespace tpl {

namespace {

constexpr rt::Colour kButton = kStandardButton;
constexpr rt::Colour kArrow = kStandardArrow;
constexpr rt::Colour kItem = 0xFFF0E0A0;

rt::Placement mark(const std::string& name, int from, int to, double x, double y) {
    return rt::place("", name, from, to, x, y);
}

// The backdrop of a frame of the document: an opaque stage-sized picture, so that the shell's
// host screen beneath never shows through a game, with the frame's title when it has one.
rt::Look backdrop(const FrameRow& r) {
    rt::Colour fill = 0xFFEDE6D6;
    switch (r.kind) {
        case FrameKind::RoomView: fill = 0xFFD8CBB0; break;
        case FrameKind::CloseUp: fill = 0xFFC9C3B8; break;
        case FrameKind::Escape: fill = 0xFFB8D8B0; break;
        case FrameKind::FinalPage: fill = 0xFFE8E0A8; break;
        default: break;
    }
    rt::Look look = {rt::box(0, 0, 1024, 600, fill, 0)};
    // The title stands left of the up arrow's place at the top middle.
    if (!r.title.empty()) look.push_back(words(r.title, 110, 18, 350, 40, 22));
    return look;
}

// The words of the play, instructions and final pages: the game's name, how to play, and the
// final page's "Score:" before the score's text field.
void addPageWords(rt::Look& look, const DocumentConfig& config, FrameKind kind) {
    switch (kind) {
        case FrameKind::PlayPage:
            if (!config.title.empty()) look.push_back(words(config.title, 112, 130, 800, 70, 44));
            break;
        case FrameKind::Instructions: {
            if (!config.title.empty()) look.push_back(words(config.title, 112, 70, 800, 40, 24));
            look.push_back(words("How to play", 112, 115, 800, 50, 34));
            double y = 190;
            for (const auto& line : config.howToPlayLines()) {
                look.push_back(words(line, 112, y, 800, 60, 20));
                y += 70;
            }
            break;
        }
        case FrameKind::FinalPage:
            look.push_back(words("You escaped!", 112, 90, 800, 60, 40));
            if (!config.title.empty()) look.push_back(words(config.title, 112, 150, 800, 40, 24));
            look.push_back(words("Score:", 392, 215, 0, 48, 32));
            break;
        default: break;
    }
}

// The text size at which the longest word of `text` fits `width` (DejaVu Sans runs about
// 0.62 of its size a character), at most `largest` and never under 9.
double fittingSize(const std::string& text, double width, double largest) {
    std::size_t longest = 0, word = 0;
    for (char c : text) {
        if (c == ' ') {
            longest = std::max(longest, word);
            word = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++word;
        }
    }
    longest = std::max(longest, word);
    if (longest == 0) return largest;
    return std::clamp(width / (0.62 * static_cast<double>(longest)), 9.0, largest);
}

// Standard how the template draws an item: its name, as large as fits, below the top right
// corner where a counted item's badge stands; only an item without a name shows its number.
rt::Look itemShapes(const std::string& name, int item) {
    if (name.empty())
        return {rt::box(-35, -35, 70, 70, kItem), rt::label(std::to_string(item), -35, -35, 70, 70, 22)};
    return {rt::box(-35, -35, 70, 70, kItem), rt::label(name, -33, -12, 66, 46, fittingSize(name, 64, 15))};
}

}  // namespace

const std::map<std::string, std::string>& standardCaptions() {
    static const std::map<std::string, std::string> table = {
        {"play_btn", "Play"},          {"loadbtn", "Continue"},      {"more_btn", "More games"},
        {"rateBtn", "Rate"},           {"hm_btn", "Home"},           {"mute_btn", "Sound"},
        {"walk_btn", "Walkthrough"},   {"next_btns", "Go"},          {"again_btn", "Play again"},
        {"nxtset", "Next game"},       {"Right_btn", "\u25B6"},       {"Left_btn", "\u25C0"},
        {"Up_btn", "\u25B2"},          {"Down_btn", "\u25BC Back"},    {"btn", "Close"},
        {"Up_Arr", "\u25B2"},          {"Down_Arr", "\u25BC"},         {"dm", "Exit"},
    };
    return table;
}

rt::Placement standardButton(const std::string& name, int from, int to, double x, double y, double w, double h,
                             rt::Colour fill) {
    return placeControl(name, from, to, x, y, w, h, fill, standardCaption(name));
}

std::string standardCaption(const std::string& name) {
    const auto& t = standardCaptions();
    auto it = t.find(name);
    return it == t.end() ? std::string() : it->second;
}

rt::Look itemLook(const DocumentConfig& config, int item) { return itemShapes(config.itemName(item), item); }

void registerTemplateClasses(rt::Registry& registry) {
    clearMemberNames(registry);
    registry.add<BarIcon>("BarIcon");
    // The counted item's icon: its count on a badge at the top right.
    rt::Timeline counted;
    rt::Placement gtxt = rt::place("TextField", "gtxt", 1, 1, 10, -35);
    gtxt.visible = false;
    gtxt.look = {rt::box(0, 0, 26, 22, 0xFFFFFFFF, 0xFF806040)};
    counted.placements.push_back(gtxt);
    registry.add<BarIcon>("BarIconCounted", counted);
    // The continue button: frame 1 a saved game waits, frame 2 none (greyed).
    rt::Timeline load;
    load.frames = 2;
    load.autoplay = false;
    load.frameLooks[1] = {rt::box(-80, -30, 160, 60, 0xFF80D080)};
    load.frameLooks[2] = {rt::box(-80, -30, 160, 60, 0xFFB0B0B0, 0xFF808080)};
    registry.addPlain("LoadButton", load);
}

rt::Timeline documentTimeline(const DocumentConfig& config) {
    rt::Timeline tl;
    tl.frames = config.frames;
    tl.autoplay = false;
    int first = 0, last = 0, finalFrame = 0, playFrame = 0, instrFrame = 0;
    for (const auto& r : config.frameRows) {
        if (!r.label.empty()) tl.labels.emplace_back(r.label, r.frame);
        if (r.kind != FrameKind::Hold) {
            rt::Look look = backdrop(r);
            addPageWords(look, config, r.kind);
            tl.frameLooks[r.frame] = std::move(look);
        }
        switch (r.kind) {
            case FrameKind::RoomView:
            case FrameKind::CloseUp:
            case FrameKind::Escape:
                if (!first || r.frame < first) first = r.frame;
                if (r.frame > last) last = r.frame;
                break;
            case FrameKind::PlayPage: playFrame = r.frame; break;
            case FrameKind::Instructions: instrFrame = r.frame; break;
            case FrameKind::FinalPage: finalFrame = r.frame; break;
            default: break;
        }
    }
    auto& pl = tl.placements;
    if (playFrame) {
        pl.push_back(standardButton("play_btn", playFrame, playFrame, 512, 300, 180, 60, kButton));
        rt::Placement load = rt::place("LoadButton", "loadbtn", playFrame, playFrame, 512, 400);
        load.caption = standardCaption("loadbtn");
        load.control = true;
        pl.push_back(load);
        pl.push_back(standardButton("more_btn", playFrame, playFrame, 100, 550, 120, 40, kButton));
        pl.push_back(standardButton("rateBtn", playFrame, playFrame, 240, 550, 120, 40, kButton));
    }
    if (instrFrame) pl.push_back(standardButton("next_btns", instrFrame, instrFrame, 880, 530, 140, 60, kButton));
    if (playFrame && finalFrame) {
        pl.push_back(standardButton("mute_btn", playFrame, finalFrame, 980, 35, 70, 50, kButton));
        pl.push_back(standardButton("hm_btn", playFrame, finalFrame, 905, 35, 70, 50, kButton));
    }
    if (first) pl.push_back(standardButton("walk_btn", first, last, 810, 35, 110, 50, kButton));
    if (finalFrame) {
        // The score's text field, twice the text field's size, starting just after "Score:".
        rt::Placement total = rt::place("TextField", "total_txt", finalFrame, finalFrame, 512, 215);
        total.look = {rt::box(0, 0, 0, 24, 0, 0), rt::box(0, 0, 100, 24, 0, 0)};
        total.scaleX = total.scaleY = 2;
        pl.push_back(total);
        pl.push_back(standardButton("again_btn", finalFrame, finalFrame, 330, 450, 180, 60, kButton));
        pl.push_back(standardButton("nxtset", finalFrame, finalFrame, 700, 450, 180, 60, kButton));
        pl.push_back(standardButton("more_btn", finalFrame, finalFrame, 100, 550, 120, 40, kButton));
        pl.push_back(standardButton("rateBtn", finalFrame, finalFrame, 240, 550, 120, 40, kButton));
    }
    return tl;
}

rt::Timeline panelTimeline(int pages) {
    rt::Timeline tl;
    tl.frames = pages + 1;
    tl.autoplay = false;
    using L = PanelLayout;
    for (int f = 2; f <= pages + 1; ++f) tl.frameLooks[f] = {rt::box(L::left, L::top, L::width, L::height, 0xFFFFF8E0, 0xFF806040, 2)};
    tl.placements.push_back(standardButton("btn", 1, pages + 1, L::left + L::width - 60, L::top + 35, 80, 40, kButton));
    return tl;
}

void registerBar(rt::Registry& registry, const std::string& barClass, const std::string& stripClass,
                 const BarPagerParams& params, int total, const std::set<int>& countedItems, int slots,
                 const DocumentConfig* config, const std::map<int, std::string>& iconClasses) {
    // The strip: one icon per item (parked off the bar) and the slot marks.
    rt::Timeline strip;
    const rt::Point park = params.slotPosition(0);
    for (int n = 1; n <= total; ++n) {
        const bool vertical = params.axis == BarAxis::Vertical;
        auto own = iconClasses.find(n);
        const std::string cls = own != iconClasses.end() ? own->second
                                : countedItems.count(n) ? "BarIconCounted"
                                                        : "BarIcon";
        auto p = rt::place(cls, "md" + std::to_string(n), 1, 1,
                           vertical ? -500 : park.x, vertical ? park.y : -500);
        p.look = itemShapes(config ? config->itemName(n) : std::string(), n);
        strip.placements.push_back(p);
    }
    for (int k = 0; k < slots; ++k) {
        const rt::Point at = params.slotPosition(k);
        strip.placements.push_back(mark("nn" + std::to_string(k), 1, 1, at.x, at.y));
    }
    registry.addPlain(stripClass, strip);

    // The holder of the strip, whose window is one page of the bar.
    const std::string holderClass = stripClass + "Window";
    rt::Timeline holder;
    holder.placements.push_back(rt::place(stripClass, "content", 1, 1));

    // The bar: the holder at its origin, the strip on its first page, the arrows beyond the
    // bar's two ends.
    const double page = params.step.value_or(0);
    const double start = params.first.value_or(0);
    rt::Timeline bar;
    rt::Placement window = rt::place(holderClass, "window", 1, 1);
    auto& stripRow = holder.placements.front();
    if (params.axis == BarAxis::Vertical) {
        bar.look = {rt::box(0, 0, 100, page, 0xFF604020)};
        window.window = rt::Rect{0, 0, 100, page};
        stripRow.y = start;
        bar.placements.push_back(window);
        bar.placements.push_back(standardButton(params.forwardArrow, 1, 1, 50, -22, 80, 40, kArrow));
        bar.placements.push_back(standardButton(params.backArrow, 1, 1, 50, page + 22, 80, 40, kArrow));
    } else {
        bar.look = {rt::box(0, 0, page, 100, 0xFF604020)};
        window.window = rt::Rect{0, 0, page, 100};
        stripRow.x = start;
        bar.placements.push_back(window);
        bar.placements.push_back(standardButton(params.forwardArrow, 1, 1, page + 22, 50, 40, 80, kArrow));
        bar.placements.push_back(standardButton(params.backArrow, 1, 1, -22, 50, 40, 80, kArrow));
    }
    registry.addPlain(holderClass, holder);
    registry.add(barClass, [params] { return std::make_shared<BarScroller>(params); }, bar);
}

}  // namespace tpl
