/*
 * Runs a game's document timeline from its config. frameScript picks an entry method by the kind
 * of the frame; the play page resets the progress, the first view of a run sets `once` and does
 * the run's set-up, and later views mainly record their frame. Progress lives in named fields,
 * which flags, pick-ups and the save record reach by text, and `array` holds the carried items in
 * bar order. A continue reads the record, jumps to the saved frame and may read again; until it
 * ends, `continuing_` keeps the stored record from being rewritten. endRun cleans up and leads to
 * the final page, which empties the store.
 */
#include "template/document/DocumentGame.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "runtime/button.h"
#include "runtime/player.h"
#include "template/document/BarScroller.h"
#include "template/document/PlaceLooks.h"

namespace tpl {

namespace {

// The key under which an arrow's handler is armed, hooked and taken off; those places must agree
// on it, so they build it here.
std::string arrowKey(const std::string& arrow) { return arrow + "Fun"; }  // "Right_btnFun"

// The clips are held weakly, so one that has gone reads as an empty value; a live one reads as its
// name.
rt::Value clipHandle(const std::weak_ptr<rt::Clip>& w) {
    auto c = w.lock();
    return c ? rt::Value(c->name()) : rt::Value();
}

rt::Value oneEmptyText() { return rt::Value(rt::List{rt::Value("")}); }

constexpr int kEndRetryMs = 1000;     // a won run whose ending stopped short looks again this late

}  // namespace

DocumentGame::DocumentGame(const DocumentConfig& config) : config_(config) {
    total = config_.total;
    clueArr = oneEmptyText();
    // Registering members by name lets flag and setFlag reach them by text. The three clip handles
    // are worked out anew at each read.
    auto& f = fields();
    f.add("total", total);
    f.add("array", array);
    f.add("clueArr", clueArr);
    f.add("ans", ans);
    f.add("anothermov", [this] { return clipHandle(anothermov); }, {});
    f.add("dummymovieclip", [this] { return clipHandle(dummymovieclip); }, {});
    f.add("sizingMc", [this] { return clipHandle(sizingMc); }, {});
    f.add("cleartimer", cleartimer);
    f.add("bgSndObj", bgSndObj);
    f.add("bgChannel", bgChannel);
    f.add("subSoundObj", subSoundObj);
    f.add("subSoundChannel", subSoundChannel);
    f.add("backArray", backArray);
    f.add("puzzlearry", puzzlearry);
    f.add("arr", arr);
    f.add("dummyarry", dummyarry);
    f.add("min", min);
    f.add("sec", sec);
    f.add("pFrame", pFrame);
    f.add("ksk", ksk);
    f.add("objectTaken", objectTaken);
    f.add("timerunss", timerunss);
    f.add("gesec", gesec);
    f.add("sub", sub);
    f.add("mm", mm);
    record_ = std::make_unique<SaveRecord>(config_);
}

DocumentGame::~DocumentGame() = default;

DocumentGame* DocumentGame::of(const rt::Clip& clip) {
    // The current game is preferred; otherwise the nearest ancestor that is a DocumentGame is
    // taken. The walk starts at the parent, so the clip itself is not considered there.
    if (auto* g = dynamic_cast<DocumentGame*>(contract::currentGame(clip))) return g;
    for (rt::Clip* c = clip.parent(); c; c = c->parent())
        if (auto* g = dynamic_cast<DocumentGame*>(c)) return g;
    return nullptr;
}

rt::Store* DocumentGame::store() const {
    if (!player()) return nullptr;
    return globals().so;
}

// ------------------------------------------------------------------ progress by name

bool DocumentGame::flag(const std::string& name) const {
    if (name.empty()) return false;
    // The document's own field hides a field of the same name in the globals.
    std::optional<rt::Value> v = fields().get(name);
    if (!v && player()) v = globals().fields().get(name);
    if (!v) {
        // A misspelt name would read false for ever: say so.
        trace(config_.gameName + ": no flag " + name + " to read");
        return false;
    }
    // Integer markers count as flags, so 1 reads true and 0 false; a value of another type, such
    // as text, reads false.
    if (v->isBool()) return v->asBool();
    if (v->isNumber()) return v->asNumber() != 0;
    return false;
}

void DocumentGame::setFlag(const std::string& name, bool value) {
    if (name.empty()) return;
    auto setIn = [&](rt::FieldMap& map) {
        auto cur = map.get(name);
        if (!cur) return false;
        // Integer markers hold 1 for set, 0 for clear.
        if (cur->isNumber()) return map.set(name, rt::Value(value ? 1 : 0));
        return map.set(name, rt::Value(value));
    };
    // The search order is the same as in flag, so a write lands on the field the next read will
    // find.
    if (setIn(fields())) return;
    if (player() && setIn(globals().fields())) return;
    trace(config_.gameName + ": no flag " + name + " to set");
}

// ------------------------------------------------------------------ clips by name

rt::Clip* DocumentGame::bar() const { return child("pannals"); }

rt::Clip* DocumentGame::barContent() const {
    auto* b = bar();
    // find and not child, because the strip stands in a holder and is no direct child of the bar.
    return b ? b->find("content") : nullptr;
}

rt::Clip* DocumentGame::icon(int item) const {
    auto* c = barContent();
    return c ? c->child("md" + std::to_string(item)) : nullptr;
}

// Slots count from 0 while items count from 1: the first carried item, array[0], belongs on nn0.
rt::Clip* DocumentGame::slot(int k) const {
    auto* c = barContent();
    return c ? c->child("nn" + std::to_string(k)) : nullptr;
}

rt::Clip* DocumentGame::itemPanel() const { return child("panel"); }
rt::Clip* DocumentGame::arrow(const std::string& name) const { return child(name); }

rt::Clip* DocumentGame::path(const std::string& p) const {
    // Each step is the nearest descendant of the one before, as the runner reads paths (the
    // bar's strip stands in the holder that carries its window: "pannals/content/md4").
    std::stringstream in(p);
    std::string part;
    const rt::Clip* at = this;
    bool first = true;
    while (std::getline(in, part, '/')) {
        // An empty step, as in "a//b" or "/a", fails the whole path.
        if (part.empty()) return nullptr;
        rt::Clip* next = at->child(part);
        if (!next) next = at->find(part);
        if (!next) return nullptr;
        at = next;
        first = false;
    }
    // `first` is still true when the path was empty, which gives nullptr rather than the game
    // itself.
    return first ? nullptr : const_cast<rt::Clip*>(at);
}

int DocumentGame::panelPage() const {
    auto* p = itemPanel();
    return p ? p->currentFrame() : 0;
}

// ------------------------------------------------------------------ the bar

int DocumentGame::itemOfIcon(const rt::Clip& icon) {
    // The number armBarIcons stored on the icon comes first; the name is the fallback for icons
    // without a positive id.
    if (auto id = icon.fields().get("id"); id && id->asInt(0) > 0) return static_cast<int>(id->asInt());
    const std::string& n = icon.name();
    // "md12" gives 12, while "md" and "mdx" give 0. The length test matters because all_of accepts
    // an empty range, and stoi throws on an empty string.
    if (n.size() > 2 && n.compare(0, 2, "md") == 0 &&
        std::all_of(n.begin() + 2, n.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::stoi(n.substr(2));
    return 0;
}

// Both ways of arming use the same key and lead to barPress, so the choice affects how the icon
// behaves as a button and not what a press does.
void DocumentGame::armBarIcons(bool asButtons) {
    for (int n = 1; n <= total; ++n) {
        rt::Clip* i = icon(n);
        if (!i) continue;
        i->tabEnabled = false;
        i->fields().set("id", rt::Value(n));
        auto press = [this](const rt::PointerEvent& e) { barPress(e); };
        if (asButtons) rt::armButton(i, rt::Event::Press, kBarPressKey, press, {false, this});
        else i->on(rt::Event::Press, kBarPressKey, press, this);
    }
    if (rt::Clip* p = itemPanel())
        rt::armButton(p->child("btn"), rt::Event::Press, kPanelCloseKey, [this](const rt::PointerEvent&) { btncloserfuns(); },
                      {false, this});
}

// ------------------------------------------------------------------ item panel

void DocumentGame::openPanelPage(int page) {
    rt::Clip* p = itemPanel();
    if (!p) return;
    p->x = config_.panelOpen.x;
    p->y = config_.panelOpen.y;
    // The hook runs with the panel already in its open place but still on its former frame, so it
    // can prepare the page before it shows.
    panelOpening(page);
    p->gotoAndStop(page);
    // Comes after the frame change, because the shade is worked out from the current frame and its
    // shapes.
    shadePanel();
}

void DocumentGame::closePanel() {
    rt::Clip* p = itemPanel();
    if (!p) return;
    p->x = config_.panelClosed.x;
    p->y = config_.panelClosed.y;
    p->gotoAndStop(kPanelClosed);
    // On the closed frame this just removes the shade left by the open page.
    shadePanel();
}

// Builds a dark cover over the whole stage as the panel's own look, with holes for the panel's
// card, the bar and the visible shell buttons.
void DocumentGame::shadePanel() {
    rt::Clip* p = itemPanel();
    if (!p) return;
    // Clearing first means that a closed panel ends without a shade and that the old shade is not
    // among the shapes measured below.
    p->look.clear();
    if (p->currentFrame() <= kPanelClosed || !player()) return;
    // The close button stays above the page shown, whatever the page's size.
    if (rt::Clip* btn = p->child("btn")) p->raiseToTop(btn);
    constexpr rt::Colour kShade = 0x70101828;
    std::vector<rt::Rect> holes;
    rt::Rect card;
    // The card is the union of the boxes of the shapes that take hits; shapes without a hit do not
    // widen the hole.
    p->forEachShape([&](const rt::Shape& s) {
        if (s.hit) card = card.united(s.box());
    });
    holes.push_back(card);
    if (rt::Clip* b = bar()) holes.push_back(b->bounds(p));
    for (const char* name : kShellButtons)
        if (rt::Clip* c = child(name); c && c->visible) holes.push_back(c->bounds(p));
    // The look is drawn in the panel's coordinates, so the stage corners are converted. With an
    // unscaled panel at (512, 230) in a game at the origin, the stage's corner (0, 0) becomes
    // (-512, -230).
    const rt::Point from = p->globalToLocal({0, 0});
    const rt::Point to = p->globalToLocal({static_cast<double>(player()->config().stageWidth),
                                           static_cast<double>(player()->config().stageHeight)});
    p->look = shadeAround({from.x, from.y, to.x - from.x, to.y - from.y}, holes, kShade);
}

rt::Point DocumentGame::pointerInGame() const {
    if (!player()) return {};
    return globalToLocal(player()->pointer());
}

// ------------------------------------------------------------------ timeline

void DocumentGame::frameScript(int frame) {
    // A frame without a row runs nothing here, not even stop(), and neither does a Blank one.
    const FrameRow* row = config_.row(frame);
    if (!row) return;
    switch (row->kind) {
        case FrameKind::Hold: stop(); break;
        case FrameKind::PlayPage: playPageEntry(); break;
        case FrameKind::Instructions: instructionsEntry(); break;
        case FrameKind::RoomView:
        case FrameKind::CloseUp:
        case FrameKind::Escape: enterView(*row); break;
        case FrameKind::FinalPage: finalPageEntry(); break;
        case FrameKind::Blank: break;
    }
}

void DocumentGame::enterView(const FrameRow& row) {
    stop();
    // On a new run's first view this writes the record before the set-up, so what the set-up hands
    // out gets into the store with a later write.
    recordLastFrame(row.frame);
    coomonfunscalls();
}

void DocumentGame::playPageEntry() {
    // The entry wipes the run just left, whether or not a record exists; a continue brings its
    // values back afterwards through loadFun.
    playPageReset();
    resetvaribl();
    backArray.clear();
    puzzlearry.clear();
    arr.clear();
    dummyarry.clear();
    min = sec = config_.clockText;
    pFrame.clear();
    ksk = objectTaken = timerunss = gesec = sub = mm = 0;
    ans = 0;
    mutStart = false;
    continuing_ = false;
    ended_ = false;
    stop();
    // The play page's buttons keep their tab focus; only the handlers and the hand cursor change.
    const rt::ButtonOptions keepTab{true, this};
    // Shown and armed first, then hidden again below if a saved game can be continued, so that one
    // of the two buttons is offered.
    if (auto* play = child("play_btn")) {
        play->visible = true;
        rt::armButton(play, rt::Event::Press, "playNow1", [this](const rt::PointerEvent&) { playNow1(); }, keepTab);
    }
    auto* load = child("loadbtn");
    if (hasSavedGame()) {
        if (load) {
            load->gotoAndStop(contract::HostedGame::kLoadLiveFrame);
            load->visible = true;
            rt::armButton(load, rt::Event::Click, "loadbtn_fun", [this](const rt::PointerEvent&) { loadbtn_fun(); }, keepTab);
        }
        if (auto* play = child("play_btn")) play->visible = false;
    } else if (load) {
        // No saved game, or one that cannot be trusted: the continue button is inert, so
        // the shell does not wire its continue either.
        load->gotoAndStop(contract::HostedGame::kLoadInertFrame);
    }
    if (auto* h = host()) h->ListenerFun();
    // Cleared after the host's ListenerFun, so these switches are false when the entry ends.
    gametimePause = gameStatus = timeback = timedeactive = gametimeStart = false;
    bg_mut = ef_mut = false;
}

// A saved game counts if its store is not empty, passes the record check and names a frame of at
// least 1.
bool DocumentGame::hasSavedGame() {
    rt::Store* so = store();
    if (!so || so->empty()) return false;
    if (!trusted(*so, "saved record ignored")) return false;
    auto last = so->get("lastFrame");
    return last && last->asInt() >= 1;
}

bool DocumentGame::trusted(rt::Store& so, const char* what) {
    // check gives the reason for a refusal, or nothing when the record passes. Both the play page
    // and loadFun ask, so a refused record is neither offered nor read.
    auto why = record_->check(*this, so);
    if (!why) return true;
    trace(config_.gameName + ": " + what + ": " + *why);
    // A record that parses but cannot be trusted is kept like a damaged file before anything
    // (a new game's clear, the next save) could write over it.
    so.keepAside("failed the record check (" + *why + ")");
    return false;
}

void DocumentGame::instructionsEntry() {
    stop();
    if (auto* h = host()) h->ListenerFun();
}

void DocumentGame::recordLastFrame(int frame) {
    // The globals take the frame even without a store. Outside a continue the record is then
    // rewritten in the store but not flushed; saveFun does the flush.
    globals().lastFrame = frame;
    rt::Store* so = store();
    if (!so) return;
    // Between the two reads of a continue the store keeps the record read, which only the
    // frame changes: the shell's second read undoes with it what the first view's set-up reset.
    if (continuing_) so->set("lastFrame", frame);
    else writeRecord(false);
}

void DocumentGame::finalPageEntry() {
    stop();
    if (player() && player()->services().sound) player()->services().sound->stopAll();
    if (auto* again = child("again_btn"); again && config_.againOutOfTab) again->tabEnabled = false;
    // The score must be copied into the text before resetvaribl sets it to 0.
    if (auto* t = dynamic_cast<rt::TextField*>(child("total_txt"))) t->text = std::to_string(score);
    // Empties the store, so a finished run leaves nothing to continue.
    FinResetFun();
    resetvaribl();
    globals().reset_fun();
    if (auto* h = host()) h->ListenerFun();
    rt::armButton(child("again_btn"), rt::Event::Press, "playNow", [this](const rt::PointerEvent&) { playNow(); },
                  {true, this});
}

void DocumentGame::moveTo(const std::string& label) {
    if (label.empty()) return;
    // An unset wait counts as 0 and moves at once, without touching the input lock.
    const int wait = config_.moveWaitMs.value_or(0);
    if (wait <= 0) {
        gotoAndStop(std::string_view(label));
        return;
    }
    // Input stays off for the wait, so a second press cannot start another move. It is turned on
    // again before the jump, so the entry of the target frame can lock it anew.
    DisabledFunc();
    setTimeout(wait, [this, label] {
        EnabledFunc();
        gotoAndStop(std::string_view(label));
    });
}

void DocumentGame::hookArrow(const std::string& name) {
    if (auto* a = arrow(name)) {
        // The handler keeps its own copy of the name, since the reference passed in may be gone by
        // the time of a press.
        std::string n = name;
        a->on(rt::Event::Press, arrowKey(n), [this, n](const rt::PointerEvent&) { arrowPress(n); }, this);
    }
}

void DocumentGame::showArrows(const std::string& label) {
    for (const char* name : kArrows) {
        auto* a = arrow(name);
        if (!a) continue;
        bool show = false, hook = false;
        // The first row for this arrow and view decides, and later ones are ignored. If its test
        // wants a flag that is still false, the arrow is hooked but hidden; a row without tests
        // follows `shown` alone.
        for (const auto& r : config_.arrows) {
            if (r.arrow != name || r.from != label) continue;
            hook = true;
            show = r.shown && std::all_of(r.shownWhen.begin(), r.shownWhen.end(),
                                          [&](const FlagTest& t) { return flag(t.flag) == t.value; });
            break;
        }
        // Also hides an arrow without a row here, which may still be showing from the view before.
        a->visible = show;
        if (hook) hookArrow(name);
        if (show && config_.arrowsTakeClick)
            a->on(rt::Event::Click, arrowKey(name),
                  [this, n = std::string(name)](const rt::PointerEvent&) { arrowPress(n); }, this);
    }
}

void DocumentGame::arrowPress(const std::string& name) {
    if (!config_.arrowSound.empty()) playSound(config_.arrowSound);
    // The view is looked up at the moment of the press, so one handler per arrow serves all views.
    // Without a row for the view, the press does no more than play the sound.
    const std::string label = currentLabel();
    for (const auto& r : config_.arrows) {
        if (r.arrow == name && r.from == label) {
            if (!r.to.empty()) moveTo(r.to);
            return;
        }
    }
}

// ------------------------------------------------------------------ run operations

void DocumentGame::playNow1() {
    playSound("Button");
    rt::disarmButton(child("play_btn"), rt::Event::Press, "playNow1");
    // The new run starts from cleared progress, cleared globals and an empty store. A record that
    // failed its check was already kept aside when the play page opened.
    resetvaribl();
    globals().reset_fun();
    if (rt::Store* so = store()) so->clear();
    gotoAndStop(std::string_view("instrcutionpage"));
}

void DocumentGame::loadbtn_fun() {
    // Set before the read and the jump, so that the first view entered by GoFun changes nothing
    // but lastFrame in the store.
    continuing_ = true;
    loadFun();
    // The won flags are read straight after the load, before the first view's set-up can change
    // them.
    const bool won = std::any_of(config_.wonFlags.begin(), config_.wonFlags.end(), [this](const std::string& f) { return flag(f); });
    GoFun();
    // The continue ends with its click's handlers, whether or not a second read came.
    setTimeout(0, [this] { continuing_ = false; });
    // Once the continue's handlers have run (the shell's starts timed play).
    if (won) setTimeout(0, [this] { endWonRun(); });
}

void DocumentGame::endWonRun() {
    // Nothing is left to do when endRun has already run, when no view was entered because the
    // saved frame was refused, or when the final page is showing.
    if (ended_ || !once || currentLabel() == "finalpages") return;
    // An ending that replays (an escape frame's door, an exit opening again with input off)
    // ends the run itself; should it stop short of that, the run ends here.
    const FrameRow* row = config_.row(currentFrame());
    if (!mouseChildren || (row && row->kind == FrameKind::Escape)) {
        // The check repeats every 1000 ms for as long as input is off or the escape frame is
        // showing.
        setTimeout(kEndRetryMs, [this] { endWonRun(); });
        return;
    }
    endRun(0);
}

void DocumentGame::GoFun() {
    rt::Store* so = store();
    if (!so) return;
    auto last = so->get("lastFrame");
    // The type is tested before the value is read, and the frame must be a resumable one. On a
    // refusal the game stays where it is and `once` stays false.
    if (!last || !last->isInt() || !DocumentConfig::resumableIn(config_.resumableFrames(), last->asInt())) {
        trace(config_.gameName + ": no frame to resume in the record");
        return;
    }
    gotoAndStop(static_cast<int>(last->asInt()));
}

void DocumentGame::playNow() {
    gametimeStart = false;
    gotoAndStop(std::string_view("playpage"));
}

void DocumentGame::resetvaribl() {
    if (config_.resetClearsSoundSwitches) bg_mut = ef_mut = mutStart = false;
    array.clear();
    score = 0;
    // Lets the next view run the set-up again; until then saveFun writes nothing.
    once = false;
    clueArr = oneEmptyText();
    // Clears the document's own fields; playNow1 and finalPageEntry reset the globals with a
    // separate call.
    for (const auto& f : config_.progressFlags) fields().set(f, false);
}

void DocumentGame::coomonfunscalls() {
    if (once) return;
    // Set before the set-up, so a loadFun called from within it already counts as the last read of
    // a continue.
    once = true;
    if (config_.firstViewResetsScore) score = 0;
    for (const char* a : kArrows)
        if (auto* c = arrow(a)) rt::armButton(c, rt::Event::Press, arrowKey(a),
                                             [this, n = std::string(a)](const rt::PointerEvent&) { arrowPress(n); },
                                             {false, this});
    if (auto* b = bar()) {
        b->buttonMode = true;
        b->tabEnabled = false;
    }
    if (auto* p = itemPanel())
        if (auto* btn = p->child("btn")) btn->tabEnabled = false;
    auto* sound = player() ? player()->services().sound.get() : nullptr;
    // A loop left playing by the exit button stops here, so two loops never play.
    if (sound && bgChannel && sound->playing(bgChannel)) sound->stop(bgChannel);
    if (!bg_mut && sound) {
        bgSndObj = config_.loopSound.value_or("");
        bgChannel = sound->play(bgSndObj, true);
    }
    // Places the icons of items already in `array` before the game's own extras and catch-ups run;
    // false leaves their alpha as it is.
    layOut(false);
    firstViewExtras();
    firstViewCatchUps();
    if (auto* h = host()) h->ListenerFun();
    armBar();
}

void DocumentGame::playSound(const std::string& name) {
    // With effects muted, the name and channel of the last effect are kept as they were.
    if (ef_mut || !player() || !player()->services().sound) return;
    subSoundObj = name;
    subSoundChannel = player()->services().sound->play(name, false);
}

void DocumentGame::BgonFun() {
    // The first view stores the loop's name when it starts the loop; with no name stored there is
    // nothing to start.
    if (bgSndObj.empty() || !player() || !player()->services().sound) return;
    auto& sound = *player()->services().sound;
    // Starting the loop again from its start ends the channel still playing.
    if (bgChannel) sound.stop(bgChannel);
    bgChannel = sound.play(bgSndObj, true);
}

void DocumentGame::DisabledFunc() { rt::setInput(*this, false); }
void DocumentGame::EnabledFunc() { rt::setInput(*this, true); }

void DocumentGame::FinResetFun() {
    gametimeStart = false;
    if (rt::Store* so = store()) so->clear();
    if (player()) player()->clock().clear(tInt);
    gameStatus = true;
    if (player() && player()->services().sound) player()->services().sound->stopAll();
}

void DocumentGame::allremovedfuns() {
    if (config_.cleanupRunsFinReset) FinResetFun();
    unhookDrops();
    if (player()) player()->clock().clear(gid);
    gametimeStart = false;
    for (const char* a : kArrows)
        if (auto* c = arrow(a)) c->off(rt::Event::Press, arrowKey(a));
    // Uses the numbers and the key of armBarIcons, so a change of key there must be made here too.
    for (int n = 1; n <= total; ++n) rt::disarmButton(icon(n), rt::Event::Press, kBarPressKey);
    unhookDrops();
}

void DocumentGame::nExitFun() {
    if (player()) player()->clock().clear(tInt);
    unhookDrops();
    // Must come before the jump: the play page's entry clears the progress and `once`, after which
    // saveFun would write nothing. The play page then finds this record and can offer it.
    saveFun();
    gotoAndStop(std::string_view("playpage"));
}

void DocumentGame::endRun(int finalDelayMs) {
    // Set first, so that an endWonRun still waiting does not end the run a second time.
    ended_ = true;
    EnabledFunc();
    allremovedfuns();
    if (player()) player()->clock().clear(tInt);
    // The jump happens if the game is still on the frame where the run ended. If the player goes
    // to the play page during the delay, the labels differ and no jump follows.
    const std::string endedOn = currentLabel();
    auto toFinal = [this, endedOn] {
        if (currentLabel() == endedOn) gotoAndStop(std::string_view("finalpages"));
    };
    // An end reached by a continue's first view waits for the continue's handlers (the
    // shell's starts timed play), so that the final page's clean-up stops what they start.
    if (finalDelayMs <= 0 && !continuing_) {
        toFinal();
        return;
    }
    // Bound to the game, so a game dropped by home meanwhile never jumps.
    setTimeout(std::max(finalDelayMs, 0), toFinal);
}

// ------------------------------------------------------------------ save record

namespace {

// "a, b, c" of at most a few names, each cut short (names come from the file).
std::string someNames(const std::vector<std::string>& names) {
    // Keeps the trace line short: of seven names the first five are listed, then " and 2 more",
    // and a name of over 40 characters is cut to 40 with "..." added.
    constexpr std::size_t kNames = 5, kChars = 40;
    std::string out;
    for (std::size_t i = 0; i < names.size() && i < kNames; ++i) {
        if (i) out += ", ";
        out += names[i].size() > kChars ? names[i].substr(0, kChars) + "..." : names[i];
    }
    if (names.size() > kNames) out += " and " + std::to_string(names.size() - kNames) + " more";
    return out;
}

}  // namespace

void DocumentGame::saveFun() {
    // Before the first view the fields hold reset values, so a save from the play page would
    // overwrite a good record with an empty run.
    if (!once) return;
    writeRecord(true);
}

void DocumentGame::writeRecord(bool toFile) {
    rt::Store* so = store();
    // Between the two reads of a continue the store keeps the record read (a hand-out of
    // the first view is handed out again by the second read's catch-ups).
    if (!so || continuing_) return;
    // Dropped keys and values held to their range are traced but do not stop the save.
    auto written = record_->write(*this, *so);
    if (!written.dropped.empty())
        trace(config_.gameName + ": save dropped " + std::to_string(written.dropped.size()) +
              " key(s) no record declares: " + someNames(written.dropped));
    if (!written.limited.empty())
        trace(config_.gameName + ": save wrote at the end of their range: " + someNames(written.limited));
    if (toFile) so->flush();
}

void DocumentGame::loadFun() {
    // A read after the first view is the last read of a continue.
    if (once) continuing_ = false;
    rt::Store* so = store();
    if (!so || so->empty()) return;
    // The check comes before the read, so a refused record leaves the fields untouched.
    if (!trusted(*so, "saved record not loaded")) return;
    // Keys no record declares are not carried forward by any later flush (a pick-up's too).
    auto dropped = record_->dropUndeclared(*so);
    if (!dropped.empty())
        trace(config_.gameName + ": saved record: dropped " + std::to_string(dropped.size()) +
              " key(s) no record declares: " + someNames(dropped));
    std::vector<std::string> refused;
    record_->read(*this, *so, &refused);
    if (!refused.empty()) trace(config_.gameName + ": saved record: values their fields refuse: " + someNames(refused));
    // On a continue's first read `once` is false and the catch-ups wait for the first view. A
    // second read has just overwritten the fields, so they must run again.
    if (once) firstViewCatchUps();
}

// ------------------------------------------------------------------ bar and pick-ups

void DocumentGame::layOut(bool setAlpha) {
    // The position in `array` picks the slot: with {5, 2}, md5 goes to nn0 and md2 to nn1. Icons
    // of items not in the list are not moved here.
    for (std::size_t k = 0; k < array.size(); ++k) {
        auto* i = icon(array[k]);
        auto* s = slot(static_cast<int>(k));
        if (!i) continue;
        if (!s) {
            trace(config_.gameName + ": no slot mark nn" + std::to_string(k) + " for item " + std::to_string(array[k]));
            continue;
        }
        if (setAlpha) i->alpha = 1;
        i->x = s->x;
        i->y = s->y;
    }
    markEmptyBarPages();
}

void DocumentGame::markEmptyBarPages() {
    auto* pager = dynamic_cast<BarScroller*>(bar());
    if (!pager) return;
    // Collects the slot positions in use along the bar's axis, from which the pager marks its
    // empty pages; a bar that is no BarScroller is left alone.
    std::vector<double> held;
    const bool vertical = pager->params().axis == BarAxis::Vertical;
    for (std::size_t k = 0; k < array.size(); ++k)
        if (auto* s = slot(static_cast<int>(k))) held.push_back(vertical ? s->y : s->x);
    pager->markEmptyPages(held);
}

void DocumentGame::funloop() { layOut(config_.layoutSetsAlpha); }

void DocumentGame::removeFromBar(int item) {
    // The icon is parked by hand because layOut moves only the items still in `array`.
    if (auto* i = icon(item)) i->x = kOffRight;
    // Later items then close the gap: taking 5 out of {3, 5, 2} moves md2 from nn2 to nn1.
    array.erase(std::remove(array.begin(), array.end(), item), array.end());
    funloop();
}

void DocumentGame::armPickup(rt::Clip* pickup, const std::string& flagName, int item, GameAction onTaken) {
    if (!pickup) return;
    pickup->tabEnabled = false;
    // A pick-up taken earlier, in this run or in the one being continued, is hidden and not armed,
    // so it cannot be taken twice.
    if (flag(flagName)) {
        pickup->visible = false;
        return;
    }
    rt::armButton(pickup, rt::Event::Press, "pickup",
                  [this, flagName, item, onTaken = std::move(onTaken)](const rt::PointerEvent& e) {
                      if (e.currentTarget) takePickup(*e.currentTarget, flagName, item, onTaken);
                  },
                  {false, this});
}

void DocumentGame::takePickup(rt::Clip& pickup, const std::string& flagName, int item, const GameAction& onTaken) {
    // The flag goes up before the item is handed over, because a record that holds an item while
    // its flags are all false is not trusted; a save made during takeItem thus has both.
    setFlag(flagName, true);
    pickup.visible = false;
    rt::disarmButton(&pickup, rt::Event::Press, "pickup");
    takeItem(item);
    // Runs last, so the game's own action sees the flag set and the item already handed over.
    if (onTaken) onTaken(*this);
}

}  // namespace tpl
