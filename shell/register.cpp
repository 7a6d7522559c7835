// The shell's tables: every timeline of the shell (frames, labels, placements, placeholder
// looks) in one place, and the registration of its classes.
#include "shell/register.h"

#include <memory>

#include "runtime/clip.h"
#include "shell/Ads.h"
#include "shell/SelectBtn.h"
#include "shell/Symbol199copy3_29.h"
#include "shell/Symbol1copy173_1.h"
#include "shell/Symbol1copy42_8.h"
#include "shell/Symbol2copy19_7.h"
#include "shell/Symbol2copy24_34.h"
#include "shell/Symbol51_12.h"
#include "shell/Symbol52_37.h"
#include "shell/Symbol69copy_5.h"
#include "shell/Symbol6_16.h"
#include "shell/Symbol6_24.h"
#include "shell/Symbol70copy_4.h"
#include "shell/thfghgfh_28.h"

namespace shell {

namespace {

using rt::box;
using rt::label;
using rt::Look;
using rt::Placement;
using rt::Timeline;

constexpr rt::Colour kInk = 0xFF202040;
constexpr rt::Colour kButton = 0xFFE0E4F4;
constexpr rt::Colour kShade = 0xA0101828;  // the backdrop of a dialog over the stage
constexpr double W = 1024, H = 600;

// A control's placeholder: a framed box; the caption says what it does.
Look buttonLook(double w, double h) { return {box(0, 0, w, h, kButton, kInk, 2)}; }

// A control placed on frames from..to, drawn as a control with its caption in the player's
// words.
Placement button(const std::string& name, const std::string& caption, int from, int to, double x, double y,
                 double w = 160, double h = 50, const std::string& cls = "") {
    Placement p = rt::place(cls, name, from, to, x, y);
    p.look = buttonLook(w, h);
    p.caption = caption;
    p.control = true;
    return p;
}

// A clip of a class of its own that is a control (its class draws it).
Placement control(const std::string& cls, const std::string& name, const std::string& caption, int from, int to,
                  double x, double y) {
    Placement p = rt::place(cls, name, from, to, x, y);
    p.caption = caption;
    p.control = true;
    return p;
}

// Full-screen decoration that takes no tap of its own.
rt::Shape backdrop(rt::Colour fill) {
    rt::Shape s = box(0, 0, W, H, fill, 0);
    s.hit = false;
    return s;
}

// The backdrop of a dialog: it shades the whole stage and takes every tap that misses the
// dialog's own buttons, so nothing beneath can be reached while the dialog shows.
rt::Shape modalShade() { return box(0, 0, W, H, kShade, 0); }

rt::Shape caption(const std::string& text, double y, double size = 28) {
    rt::Shape s = label(text, 0, y, W, 50, size, kInk);
    s.hit = false;
    return s;
}

// Words that take no tap, in a box of their own.
rt::Shape words(const std::string& text, double x, double y, double w, double h, double size, rt::Colour colour = kInk) {
    rt::Shape s = label(text, x, y, w, h, size, colour);
    s.hit = false;
    return s;
}

Timeline adsTimeline() {
    Timeline t;
    t.frames = 4;
    t.labels = {{"main", 4}};
    t.frameLooks[2] = {backdrop(0xFFF4F0E0), caption("Escape Pack", 150, 44),
                       caption("Five escape games in one pack", 215, 20)};
    t.frameLooks[3] = {backdrop(0xFFF4F0E0), caption("How to play", 80, 36),
                       caption("Choose a game, explore its rooms, collect items and solve the puzzles to escape.", 180, 20),
                       caption("Tap a place to look closer; use the items you find on what they fit.", 220, 20)};
    t.frameLooks[4] = {backdrop(0xFFECECEC)};
    t.placements = {
        rt::place("Symbol1copy173_1", "Symbol1copy173_1", 1, 1),
        button("play_btn", "Play", 2, 2, 412, 330, 200, 70),
        button("next_btns", "Go to the games", 3, 3, 412, 330, 200, 70),
        button("more_btn", "More games", 2, 3, 20, 520),
        button("rateBtn", "Rate this app", 2, 3, 844, 520),
        control("Symbol51_12", "Symbol51_12", "Privacy", 2, 3, 20, 20),
        // Host screen, bottom to top: select screen and its corner buttons, the loading
        // holder, the game container, then everything that shows over a game.
        rt::place("Symbol6_16", "lmc", 4, 4),
        button("exit_btn", "Exit", 4, 4, 864, 20, 140, 36),
        control("Symbol51_12", "Symbol51_12", "Privacy", 4, 4, 20, 20),
        rt::place("Symbol6_24", "red2", 4, 4),
        rt::place("Red1", "red", 4, 4),
        // The countdown to the next ad break: its words on a plate, the number in SampTxt.
        [] {
            Placement p = rt::place("", "countdown", 4, 4, 804, 572);
            rt::Shape plate = box(0, 0, 214, 24, 0xD0FFFFF4, 0xFF808090);
            plate.hit = false;
            p.look = {plate, words("Next ad break in", 4, 0, 132, 24, 14), words("s", 190, 0, 20, 24, 14)};
            p.visible = false;
            return p;
        }(),
        [] {
            Placement p = rt::place("TextField", "SampTxt", 4, 4, 940, 572);
            p.look = {box(0, 0, 50, 24, 0x00000000, 0)};
            p.look.front().hit = false;
            p.visible = false;
            return p;
        }(),
        rt::place("Symbol70copy_4", "nMc", 4, 4),
        rt::place("Symbol199copy3_29", "mute_bg", 4, 4, 0, -650),
        rt::place("Symbol2copy24_34", "watch_vid", 4, 4),
        rt::place("Symbol52_37", "HomeMc", 4, 4),
        [] {  // the exit dialog, over everything that takes taps: opened by exit_btn or the window
            Placement p = rt::place("Symbol1copy42_8", "Symbol1copy42_8", 1, 4);
            p.visible = false;
            return p;
        }(),
        // The network-lost notice, above all: a thin strip at the top that takes no tap.
        [] {
            Placement p = rt::place("", "popUp", 1, 4, 312, 4);
            rt::Shape strip = box(0, 0, 400, 28, 0xFFFFE0A0, 0xFF805000);
            strip.hit = false;
            p.look = {strip, words("No network connection", 0, 0, 400, 28, 16, 0xFF603000)};
            return p;
        }(),
    };
    return t;
}

Timeline splashTimeline() {
    Timeline t;
    t.frames = 375;
    t.look = {box(0, 0, W, H, 0xFF203048, 0), label("Escape Pack", 0, 250, W, 60, 48, 0xFFFFFFFF)};
    return t;
}

Timeline selectTimeline() {
    Timeline t;
    t.frames = 2;
    t.look = {backdrop(0xFFE8F0E8), caption("Choose a game", 120)};
    t.frameLooks[2] = {caption("That was the last game of the pack. Choose any game to play again!", 420, 22)};
    for (int i = 1; i <= 5; ++i) {
        std::string n = std::to_string(i);
        t.placements.push_back(button("m" + n, "Game " + n, 1, 2, 92 + 180 * (i - 1), 250, 150, 100, "SelectBtn"));
    }
    return t;
}

Timeline loadingHolderTimeline() {
    Timeline t;
    t.frames = 4;
    t.placements = {
        rt::place("Symbol1copy_26", "load_mc", 2, 2, 312, 420),
        rt::place("thfghgfh_28", "load_mc", 4, 4),
    };
    return t;
}

Timeline progressBarTimeline() {
    Timeline t;
    t.look = {box(0, 0, 400, 20, 0xFFFFFFFF, kInk)};
    return t;
}

Timeline loadingTimeline() {
    Timeline t;
    t.frames = 220;
    t.look = {box(0, 0, W, H, 0xFF304060, 0), label("Loading...", 0, 240, W, 50, 32, 0xFFFFFFFF),
              box(312, 320, 400, 20, 0xFF203048, 0xFFFFFFFF)};
    for (int k = 1; k <= 4; ++k) t.frameLooks[k * 55] = {box(312, 320, 100.0 * k, 20, 0xFF80C0FF, 0)};
    return t;
}

Timeline adHolderTimeline() {
    Timeline t;
    t.frames = 5;
    t.labels = {{"adv", 3}, {"ends", 5}};
    t.placements = {rt::place("Symbol2copy19_7", "ins", 3, 4)};
    return t;
}

Timeline adBreakTimeline(int frames) {
    Timeline t;
    t.frames = frames;
    t.look = {box(0, 0, W, H, 0xC0000000, 0), label("Advertisement break", 0, 270, W, 60, 32, 0xFFFFFFFF)};
    return t;
}

// The sound panel covers the whole stage while it is open, so it takes every tap that
// misses its own buttons.
Timeline soundPanelTimeline() {
    Timeline t;
    t.look = {box(0, 0, W, H, 0xF0283040, 0), label("Sound", 0, 100, W, 60, 36, 0xFFFFFFFF)};
    t.placements = {button("cls", "Close", 1, 1, 884, 30, 120, 50, "CloseButton"),
                    button("bg_snd", "Music", 1, 1, 262, 220, 220, 70, "SoundSwitch"),
                    button("e_snd", "Sound effects", 1, 1, 542, 220, 220, 70, "SoundSwitch"),
                    button("rateBtn", "Rate this app", 1, 1, 412, 360, 200, 60)};
    return t;
}

// A two-frame switch: frame 1 on, frame 2 off (muted); the mark sits at its right end.
Timeline switchTimeline() {
    Timeline t;
    t.frames = 2;
    t.autoplay = false;
    t.frameLooks[1] = {box(170, 15, 42, 40, 0xFF60C060, kInk), label("on", 170, 15, 42, 40, 14, kInk)};
    t.frameLooks[2] = {box(170, 15, 42, 40, 0xFFC06060, kInk), label("off", 170, 15, 42, 40, 14, kInk)};
    return t;
}

// The sound panel's close button: its frame 2 is shown after its first click.
Timeline closeButtonTimeline() {
    Timeline t;
    t.frames = 2;
    t.autoplay = false;
    t.frameLooks[2] = {rt::line(96, 8, 112, 8, kInk, 2)};
    return t;
}

// A question with two answers over a shade that covers the stage.
Timeline dialogTimeline(const std::string& question, const std::string& yes, const std::string& no) {
    Timeline t;
    t.look = {modalShade(), box(262, 150, 500, 300, 0xFFFFFFF0, kInk, 3)};
    if (!question.empty()) t.look.push_back(label(question, 262, 210, 500, 50, 22, kInk));
    t.placements = {button(yes, "Yes", 1, 1, 322, 340, 160, 70), button(no, "No", 1, 1, 542, 340, 160, 70)};
    return t;
}

// The home confirmation: its question in the text field `question`, which the shell words
// by whether leaving saves the game (see Ads::nc_Fun).
Timeline homeDialogTimeline() {
    Timeline t = dialogTimeline("", "hmeyes_Btn", "hmeno_Btn");
    Placement q = rt::place("TextField", "question", 1, 1, 262, 210);
    q.text = Symbol52_37::kSaves;
    q.look = {box(0, 0, 500, 50, 0x00000000, 0)};
    q.look.front().hit = false;
    t.placements.insert(t.placements.begin(), q);
    return t;
}

// The exit dialog over a shade that covers the stage; a tap on the shade closes it.
Timeline exitDialogTimeline() {
    Timeline t;
    const rt::Rect b = Symbol1copy42_8::kBox;
    t.look = {modalShade(), box(b.x, b.y, b.w, b.h, 0xFFFFFFF0, kInk, 3), label("Exit the app?", b.x, b.y + 25, b.w, 40, 22, kInk),
              words("Tap outside to stay", b.x, b.y + 160, b.w, 30, 14)};
    t.placements = {button("okBtn", "Exit", 1, 1, 432, 280, 160, 60)};
    return t;
}

Timeline privacyTimeline() {
    Timeline t;
    t.look = buttonLook(140, 36);
    return t;
}

}  // namespace

void registerClasses(rt::Registry& r) {
    r.add<Ads>("Ads", adsTimeline());
    r.add<Symbol1copy173_1>("Symbol1copy173_1", splashTimeline());
    r.add<Symbol6_16>("Symbol6_16", selectTimeline());
    r.add<SelectBtn>("SelectBtn", Timeline{});
    r.add<Symbol6_24>("Symbol6_24", loadingHolderTimeline());
    r.addPlain("Symbol1copy_26", progressBarTimeline());
    r.add<thfghgfh_28>("thfghgfh_28", loadingTimeline());
    r.addPlain("Red1", Timeline{});
    r.add<Symbol70copy_4>("Symbol70copy_4", adHolderTimeline());
    r.add<Symbol2copy19_7>("Symbol2copy19_7", adBreakTimeline(100));
    r.add<Symbol69copy_5>("Symbol69copy_5", adBreakTimeline(122));
    r.add<Symbol199copy3_29>("Symbol199copy3_29", soundPanelTimeline());
    r.addPlain("SoundSwitch", switchTimeline());
    r.addPlain("CloseButton", closeButtonTimeline());
    r.add<Symbol2copy24_34>("Symbol2copy24_34", dialogTimeline("Watch the walkthrough video?", "vid_Btn", "vidNo_Btn"));
    r.add<Symbol52_37>("Symbol52_37", homeDialogTimeline());
    r.add<Symbol1copy42_8>("Symbol1copy42_8", exitDialogTimeline());
    r.add<Symbol51_12>("Symbol51_12", privacyTimeline());
    r.addSound("Button");
}

}  // namespace shell
