/*
 * Each script line arrives at execute() as words, is matched against one table and goes to a
 * handler through a member pointer, with its argument count already checked. Handlers act on the
 * player and the app's services directly and report trouble by throwing through fail() or
 * malformed(), so a handler that returns has succeeded. Pointer commands share one path: find a
 * point on the stage, glide there with moveTo(), then press or release where the pointer stands.
 * Only glides, waits and waitfor move the clock on; the other commands act at the current moment.
 */
#include "app/runner/commands.h"

#include <algorithm>

namespace app::script {

// The counts leave out the command word itself. Handlers index their arguments without checking,
// relying on the minimum here: lowering drag's 2 to 1 would let cmdDrag read a[1] past the end.
// Where the two counts differ, the handler looks at how many words came.
const Commands::Command Commands::kCommands[] = {
    {"wait", 1, 1, "wait MS", &Commands::cmdWait},
    {"frames", 1, 1, "frames N", &Commands::cmdFrames},
    {"waitfor", 3, 4, "waitfor TARGET PROPERTY VALUE [MS]", &Commands::cmdWaitfor},
    {"expect", 2, 4, "expect ...", &Commands::cmdExpect},
    {"tap", 1, 1, "tap PATH", &Commands::cmdTap},
    {"press", 1, 1, "press PATH", &Commands::cmdPress},
    {"release", 1, 1, "release PATH", &Commands::cmdRelease},
    {"move-to", 1, 2, "move-to PATH | move-to X Y", &Commands::cmdMoveTo},
    {"drag", 2, 2, "drag PATH PATH", &Commands::cmdDrag},
    {"tap-at", 2, 2, "tap-at X Y", &Commands::cmdTapAt},
    {"press-at", 2, 2, "press-at X Y", &Commands::cmdPressAt},
    {"release-at", 2, 2, "release-at X Y", &Commands::cmdReleaseAt},
    {"key", 1, 1, "key NAME", &Commands::cmdKey},
    {"deactivate", 0, 0, "deactivate", &Commands::cmdDeactivate},
    {"activate", 0, 0, "activate", &Commands::cmdActivate},
    {"network", 1, 1, "network on|off", &Commands::cmdNetwork},
    {"adverts", 1, 1, "adverts fill|nofill|fail", &Commands::cmdAdverts},
    {"advert", 1, 1, "advert close", &Commands::cmdAdvert},
    {"print", 1, 1, "print FIELD", &Commands::cmdPrint},
    {"dump", 0, 1, "dump [PATH]", &Commands::cmdDump},
    {"shot", 1, 1, "shot FILE.png", &Commands::cmdShot},
};

// Members are initialised in the order the class declares them, so paths_ must stay declared
// before expectations_, which is given a reference to it.
Commands::Commands(HeadlessApp& app, std::ostream& out)
    : app_(app), player_(app.player()), out_(out), paths_(app.player()), expectations_(app, paths_) {}

void Commands::execute(const Args& words) {
    const Word& head = words.front();
    Args args(words.begin() + 1, words.end());
    for (const Command& c : kCommands) {
        // A quoted first word matches no entry, so "tap" in double quotes ends as an unknown
        // command.
        if (head.quoted || head.text != c.name) continue;
        if (args.size() < c.minArgs || args.size() > c.maxArgs) malformed(std::string("usage: ") + c.usage);
        (this->*c.fn)(args);
        return;
    }
    malformed("unknown command '" + head.text + "'");
}

// ---------------------------------------------------------------- pointer

namespace {
constexpr int kMoveSteps = 4;
}  // namespace

// Moves the pointer in a few steps one frame apart, keeping the button as it is.
void Commands::moveTo(rt::Point to) {
    // Taken by value, so every step is measured from the starting point and not from where the
    // last step left the pointer.
    rt::Point from = player_.pointer();
    // Already there: one move is still sent, but no frame passes.
    if (from.x == to.x && from.y == to.y) {
        player_.pointerMove(to.x, to.y);
        return;
    }
    // From (0, 0) to (100, 40) the pointer visits (25, 10), (50, 20), (75, 30) and (100, 40).
    for (int i = 1; i <= kMoveSteps; ++i) {
        double t = static_cast<double>(i) / kMoveSteps;
        player_.pointerMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        // No frame follows the last step, so a glide costs three frames and a press right after it
        // falls in the frame of arrival.
        if (i < kMoveSteps) player_.advanceFrames(1);
    }
}

// The centre of the clip's visible bounds: the part of its drawing on the stage.
rt::Point Commands::centreOf(const std::string& path) const {
    rt::Clip& c = paths_.need(path);
    rt::Rect b = c.bounds(nullptr);
    const auto& cfg = player_.config();
    // Cuts the bounds to the stage. A clip reaching from x = -50 to 150 keeps 0 to 150, so the
    // point is at x = 75 and not at 50.
    double l = std::max(b.x, 0.0), t = std::max(b.y, 0.0);
    double r = std::min(b.right(), cfg.stageWidth), bt = std::min(b.bottom(), cfg.stageHeight);
    if (r > l && bt > t) return {(l + r) / 2, (t + bt) / 2};
    // Nothing of the clip is on the stage, or its bounds have no area: the centre of the uncut
    // bounds is used, which may lie off the stage.
    return b.centre();
}

rt::Point Commands::pressPoint(const std::string& command, const std::string& path) const {
    rt::Point at = centreOf(path);
    const rt::Clip& c = paths_.need(path);
    auto cut = c.clipOnStage();
    // No cut at all means no window limits the clip, so the point stands as it is.
    if (!cut || (!c.bounds().empty() && cut->contains(at))) return at;
    // A clip shown through a window (a bar icon on a page not shown) lies outside it: the
    // press would not reach it, as nothing of it is drawn there.
    std::string by;
    // Only looks for a name to put in the message: the nearest ancestor whose window leaves the
    // point out. The window is in that ancestor's own coordinates, so it is mapped to the stage
    // before the comparison. If no single window excludes the point, the message says "an
    // ancestor".
    for (const rt::Clip* p = c.parent(); p; p = p->parent()) {
        if (p->window && !p->concatenatedMatrix().mapRect(*p->window).contains(at)) {
            by = p->path();
            break;
        }
    }
    fail(command + " " + path + ": covered: it lies outside the window of " + (by.empty() ? "an ancestor" : by) +
         ", which shows it only inside");
}

// Braces evaluate left to right, so when both words are bad the message is about X.
rt::Point Commands::pointArgs(const Args& a) const { return {parseNumber(a[0], "X"), parseNumber(a[1], "Y")}; }

// ---------------------------------------------------------------- time and expectations

// A wait moves the clock on by at most a day, so that no script can run the clock to its
// end or keep the runner busy for good.
constexpr std::int64_t kMaxWaitMs = 24 * 60 * 60 * 1000;

std::int64_t Commands::parseWait(const Word& w) const { return parseWhole(w, "MS", kMaxWaitMs, "a day"); }

void Commands::cmdWait(const Args& a) { player_.advance(parseWait(a[0])); }
void Commands::cmdFrames(const Args& a) {
    // At 24 frames a second this is 86400 * 24 = 2073600 frames; the bound also keeps the cast to
    // int below from cutting the number.
    std::int64_t day = kMaxWaitMs / 1000 * player_.config().fps;  // ms to seconds, times frames a second
    player_.advanceFrames(static_cast<int>(parseWhole(a[0], "N", day, "a day of frames")));
}

// Builds the expectation once, then checks it again after each frame until it holds, the limit is
// reached or the app asks to exit.
void Commands::cmdWaitfor(const Args& a) {
    const std::string& target = a[0].text;
    const std::string& property = a[1].text;
    constexpr std::int64_t kWaitforMs = 60000;  // a minute when the script gives no limit
    std::int64_t limit = a.size() > 3 ? parseWait(a[3]) : kWaitforMs;
    Expectation e;
    auto boolean = [&](const Word& w) {
        // A quoted "true" is a text and not a boolean, so it is refused.
        if (w.quoted || (w.text != "true" && w.text != "false")) malformed("waitfor " + property + " takes true or false");
        return w.text == "true";
    };
    if (property == "frame" || property == "label" || property == "text") {
        e = expectations_.path(target, property, &a[2]);
    } else if (property == "visible" || property == "hidden") {
        bool on = boolean(a[2]);
        // A false turns the property into its opposite: "visible false" waits for hidden, and
        // "hidden false" gives false == false, so it waits for visible.
        e = expectations_.path(target, (property == "visible") == on ? "visible" : "hidden", nullptr);
    } else if (property == "exists" || property == "absent") {
        bool on = boolean(a[2]);
        e = expectations_.path(target, (property == "exists") == on ? "exists" : "absent", nullptr);
    } else {
        // Any other property is read as a field, with target and property joined by a dot.
        e = expectations_.field(target + "." + property, a[2]);
    }
    std::int64_t start = player_.now();
    while (true) {
        // The check comes before the limit is looked at. A condition that already holds passes
        // without moving the clock, a limit of 0 still gets one check, and one that comes true in
        // the very frame that passes the limit counts as met.
        Check c = e.check();
        if (c.ok) return;
        // Read after the check, so an app that meets the condition and asks to exit in the same
        // frame passes.
        bool exited = app_.appService().exitRequested();
        if (player_.now() - start >= limit || exited)
            fail("expected " + e.what + " within " + std::to_string(limit) + " ms, got " + c.got +
                 (exited ? " (the app asked to exit)" : ""));
        player_.advanceFrames(1);
    }
}

void Commands::cmdExpect(const Args& a) {
    // Checked once, with no frame run: what needs time to come true belongs in waitfor.
    Expectation e = expectations_.parse(a);
    Check c = e.check();
    if (!c.ok) fail("expected " + e.what + ", got " + c.got);
}

// ---------------------------------------------------------------- pointer commands

void Commands::cmdTap(const Args& a) {
    // The point is found before the glide and not looked up again, so a clip that moves during
    // those frames is pressed where it was. Down and up then follow with no frame between them.
    moveTo(pressPoint("tap", a[0].text));
    rt::Point p = player_.pointer();
    player_.pointerDown(p.x, p.y);
    player_.pointerUp(p.x, p.y);
}
void Commands::cmdPress(const Args& a) {
    moveTo(pressPoint("press", a[0].text));
    player_.pointerDown(player_.pointer().x, player_.pointer().y);
}
void Commands::cmdRelease(const Args& a) {
    // Uses centreOf() and not pressPoint(): a release may go to a clip that a window hides, where
    // a press would fail.
    moveTo(centreOf(a[0].text));
    player_.pointerUp(player_.pointer().x, player_.pointer().y);
}
void Commands::cmdMoveTo(const Args& a) {
    // Two words are always coordinates; a path is a single word.
    if (a.size() == 2) {
        moveTo(pointArgs(a));
    } else {
        moveTo(centreOf(a[0].text));
    }
}
void Commands::cmdDrag(const Args& a) {
    moveTo(pressPoint("drag", a[0].text));
    player_.pointerDown(player_.pointer().x, player_.pointer().y);
    // The target is looked up only after the press, so a clip that the press itself shows or moves
    // is found where it now stands.
    moveTo(centreOf(a[1].text));
    player_.pointerUp(player_.pointer().x, player_.pointer().y);
}
void Commands::cmdTapAt(const Args& a) {
    // Both numbers are parsed before the pointer moves, so a malformed line leaves it where it
    // was. Raw coordinates skip the window test that paths go through.
    rt::Point p = pointArgs(a);
    moveTo(p);
    player_.pointerDown(p.x, p.y);
    player_.pointerUp(p.x, p.y);
}
void Commands::cmdPressAt(const Args& a) {
    rt::Point p = pointArgs(a);
    moveTo(p);
    player_.pointerDown(p.x, p.y);
}
void Commands::cmdReleaseAt(const Args& a) {
    rt::Point p = pointArgs(a);
    moveTo(p);
    player_.pointerUp(p.x, p.y);
}

// ---------------------------------------------------------------- the app and its services

void Commands::cmdKey(const Args& a) { app_.appService().deliverKey(a[0].text); }

void Commands::cmdDeactivate(const Args&) {
    // The app-wide signal goes out before the stage is told, in the same order as in cmdActivate.
    app_.appService().deactivated.emit();
    player_.deactivateStage();
}
void Commands::cmdActivate(const Args&) {
    app_.appService().activated.emit();
    player_.activateStage();
}
void Commands::cmdNetwork(const Args& a) {
    if (a[0].quoted || (a[0].text != "on" && a[0].text != "off")) malformed("usage: network on|off");
    app_.network().setOnline(a[0].text == "on");
}
void Commands::cmdAdverts(const Args& a) {
    const std::string& m = a[0].text;
    // Left unset here because malformed() never returns: past the chain one of the three modes has
    // been assigned.
    rt::AdMode mode;
    if (m == "fill") mode = rt::AdMode::Fill;
    else if (m == "nofill") mode = rt::AdMode::NoFill;
    else if (m == "fail") mode = rt::AdMode::Fail;
    else malformed("usage: adverts fill|nofill|fail");
    app_.banner().setMode(mode);
    app_.video().setMode(mode);
}
void Commands::cmdAdvert(const Args& a) {
    if (a[0].quoted || a[0].text != "close") malformed("usage: advert close");
    // Both kinds are tried, so one command closes an interstitial and a video shown together; it
    // fails only when neither was up.
    bool closed = false;
    if (app_.banner().interstitialShowing()) {
        app_.banner().close();
        closed = true;
    }
    if (app_.video().showing()) {
        app_.video().close();
        closed = true;
    }
    if (!closed) fail("advert close: no interstitial or video advert is shown");
}

// ---------------------------------------------------------------- prints, dumps and shots

void Commands::cmdPrint(const Args& a) {
    FieldRead f = paths_.readField(a[0].text);
    // An unreadable field is a failed command (code 1), not a malformed line.
    if (!f.value) fail("print " + a[0].text + ": " + f.error);
    out_ << a[0].text << " = " << show(*f.value) << "\n";
}

// Writes one line per clip, two spaces deeper for each level, parents before their children. Apart
// from name, class, frame and position, a property appears only when it differs from the plain
// state, so a short line means nothing special: "box : Box frame 1/1 at (10, 20) alpha 0.5" is a
// visible, unscaled, stopped clip.
void Commands::dumpClip(const rt::Clip& c, int depth) {
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += c.name().empty() ? "(unnamed)" : c.name();
    line += " : " + c.className();
    line += " frame " + std::to_string(c.currentFrame()) + "/" + std::to_string(c.totalFrames());
    if (auto l = c.currentLabel(); !l.empty()) line += " label " + quote(l);
    if (c.isPlaying()) line += " playing";
    line += " at (" + fmt(c.x) + ", " + fmt(c.y) + ")";
    if (c.scaleX != 1 || c.scaleY != 1) line += " scale (" + fmt(c.scaleX) + ", " + fmt(c.scaleY) + ")";
    if (c.rotation != 0) line += " rotation " + fmt(c.rotation);
    if (c.alpha != 1) line += " alpha " + fmt(c.alpha);
    if (!c.visible) line += " hidden";
    if (!c.mouseEnabled) line += " mouse-off";
    if (!c.mouseChildren) line += " children-off";
    // Both flags are needed; buttonMode alone prints nothing.
    if (c.buttonMode && c.useHandCursor) line += " hand";
    if (!c.tabEnabled) line += " tab-off";
    if (c.glow) line += " glow";
    if (auto* tf = dynamic_cast<const rt::TextField*>(&c)) line += " text " + quote(tf->text);
    out_ << line << "\n";
    for (const auto& child : c.children()) dumpClip(*child, depth + 1);
}

void Commands::cmdDump(const Args& a) {
    if (a.empty()) {
        dumpClip(player_.stage(), 0);
    } else {
        dumpClip(paths_.need(a[0].text), 0);
    }
}

void Commands::cmdShot(const Args& a) {
    const std::string& path = a[0].text;
    // The handler is optional, so its absence is reported as a failed command before any call.
    if (!app_.shotHandler) fail("shot: this build has no screenshot renderer (the render module is not built)");
    std::string error;
    if (!app_.shotHandler(player_, path, error)) fail("shot " + path + " failed: " + error);
}

}  // namespace app::script
