/*
 * Runs a room game from its config tables. frameScript picks an entry routine by frame kind; the
 * entry sets the arrows and hotspots, and coomonfunscalls does the setup once per run. A bar press
 * opens a panel page or hands the proxy to the pointer, and the release is tested against the drop
 * rows, ending in a row's effect or a fly-back. `array` lists the bar's items, newest first, and
 * layOut places the icons from it. Progress flags are reached by name through fields(). Input is
 * gated by coomonboo (a bar press in progress), dragging_ and abcdefgh (a short guard after a
 * drop).
 */
#include "template/RoomGame.h"

#include <algorithm>
#include <sstream>

#include "runtime/player.h"
#include "template/BarIcon.h"
#include "template/ItemProxy.h"
#include "template/SaveRecord.h"

namespace tpl {

namespace {

const char* const kArrows[] = {"Right_btn", "Left_btn", "Up_btn", "Down_btn"};

// hookArrow and allremovedfuns both build their key here, so the cleanup names exactly the handler
// that the hook put on.
std::string arrowKey(const std::string& arrow) { return arrow + "Fun"; }  // "Right_btnFun"

// Gives the clip's name, or an empty value once the clip is gone, so exposing the handle as a
// field does not keep the clip alive.
rt::Value clipHandle(const std::weak_ptr<rt::Clip>& w) {
    auto c = w.lock();
    return c ? rt::Value(c->name()) : rt::Value();
}

// A positive frame wins over the label: {7, "open"} tests frame 7 only, {0, "open"} tests the
// label. A default state {0, ""} matches only while the clip's current label is empty.
bool showsState(const rt::Clip& c, const ClipState& s) {
    if (s.frame > 0) return c.currentFrame() == s.frame;
    return c.currentLabel() == s.label;
}

// Picks frame or label by the same rule as showsState. TargetChange::None passes both tests and
// leaves the clip as it is.
void changeClip(rt::Clip& c, TargetChange change, const ClipState& to) {
    if (change == TargetChange::PlayFrom) {
        if (to.frame > 0) c.gotoAndPlay(to.frame);
        else c.gotoAndPlay(std::string_view(to.label));
    } else if (change == TargetChange::ShowFrame) {
        if (to.frame > 0) c.gotoAndStop(to.frame);
        else c.gotoAndStop(std::string_view(to.label));
    }
}

}  // namespace

RoomGame::RoomGame(const RoomConfig& config) : config_(config) {
    total = config_.total;
    auto& f = fields();
    f.add("total", total);
    f.add("array", array);
    f.add("IconCount", IconCount);
    f.add("IconCount1", IconCount1);
    f.add("IconCount2", IconCount2);
    f.add("IconCount3", IconCount3);
    f.add("IconCount4", IconCount4);
    f.add("DragClip", DragClip);
    f.add("coomonboo", coomonboo);
    f.add("abcdefgh", abcdefgh);
    f.add("cleartimer", cleartimer);
    f.add("valx", valx);
    f.add("valy", valy);
    f.add("ans", ans);
    f.add("anothermov", [this] { return clipHandle(anothermov); }, {});
    f.add("dummymovieclip", [this] { return clipHandle(dummymovieclip); }, {});
    f.add("sizingMc", [this] { return clipHandle(sizingMc); }, {});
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
    record_ = std::make_unique<SaveRecord>(*this);
}

// Defined here, where SaveRecord.h is included, because destroying the record needs the complete
// type.
RoomGame::~RoomGame() = default;

// Asks for the current game first and only then climbs the parents. The climb starts at the clip's
// parent, so the clip itself is not tested; null means no RoomGame was found either way.
RoomGame* RoomGame::of(const rt::Clip& clip) {
    if (auto* g = dynamic_cast<RoomGame*>(contract::currentGame(clip))) return g;
    for (rt::Clip* c = clip.parent(); c; c = c->parent())
        if (auto* g = dynamic_cast<RoomGame*>(c)) return g;
    return nullptr;
}

// A name without a field reads as false, so a misspelt flag in a table looks like one that is not
// set yet. setFlag is the call that traces an unknown name.
bool RoomGame::flag(const std::string& name) const {
    auto v = fields().get(name);
    return v && v->asBool(false);
}

void RoomGame::setFlag(const std::string& name, bool value) {
    // Drop rows may leave `sets` empty, and applyRow passes it on unchecked, so an empty name has
    // to be a quiet no-op.
    if (name.empty()) return;
    if (!fields().set(name, value)) trace(config_.gameName + ": no progress flag " + name);
}

rt::Store* RoomGame::store() {
    if (!player()) return nullptr;
    return globals().so;
}

// ------------------------------------------------------------------ clips by name

rt::Clip* RoomGame::bar() const { return child("pannals"); }

rt::Clip* RoomGame::barContent() const {
    auto* b = bar();
    return b ? b->child("content") : nullptr;
}

rt::Clip* RoomGame::icon(int item) const {
    auto* c = barContent();
    return c ? c->child("md" + std::to_string(item)) : nullptr;
}

rt::Clip* RoomGame::slot(int k) const {
    auto* c = barContent();
    return c ? c->child("nn" + std::to_string(k)) : nullptr;
}

rt::Clip* RoomGame::proxy() const { return child("called"); }
rt::Clip* RoomGame::itemPanel() const { return child("panel"); }
rt::Clip* RoomGame::arrow(const std::string& name) const { return child(name); }

// Walks a dotted path from the game. Only the first part may fall back to find(); each later part
// must be a child of the one before, so "tbx.tb" needs tb directly under tbx. An empty path yields
// no part and returns null.
rt::Clip* RoomGame::path(const std::string& dotted) const {
    std::stringstream in(dotted);
    std::string part;
    const rt::Clip* at = this;
    bool first = true;
    while (std::getline(in, part, '.')) {
        rt::Clip* next = at->child(part);
        if (!next && first) next = at->find(part);
        if (!next) return nullptr;
        at = next;
        first = false;
    }
    return first ? nullptr : const_cast<rt::Clip*>(at);
}

// Without a panel the page is 0, which the default whenPanelShows {1} does not contain, so such a
// route is passed over and the press starts a drag.
int RoomGame::panelPage() const {
    auto* p = itemPanel();
    return p ? p->currentFrame() : 0;
}

rt::Point RoomGame::pointerInGame() const {
    if (!player()) return {};
    return globalToLocal(player()->pointer());
}

// ------------------------------------------------------------------ timeline

void RoomGame::frameScript(int frame) {
    const FrameRow* row = config_.row(frame);
    if (!row) return;
    switch (row->kind) {
        case FrameKind::Hold: stop(); break;
        case FrameKind::PlayPage: playPageEntry(); break;
        case FrameKind::Instructions: instructionsEntry(); break;
        case FrameKind::RoomView: viewEntry(*row); break;
        case FrameKind::CloseUp: closeupEntry(*row); break;
        case FrameKind::Escape: escapeEntry(*row); break;
        case FrameKind::FinalPage: finalPageEntry(); break;
        case FrameKind::Blank: break;
    }
}

void RoomGame::playPageEntry() {
    // Clears the game's fields but not the store, so the saved record is still there for the check
    // below and for loadbtn_fun.
    resetvaribl();
    backArray.clear();
    puzzlearry.clear();
    arr.clear();
    dummyarry.clear();
    min.clear();
    sec.clear();
    pFrame.clear();
    ksk = objectTaken = timerunss = gesec = sub = mm = 0;
    ans = 0;
    valx = valy = 0;
    mutStart = false;
    stop();
    if (auto* play = child("play_btn")) {
        play->visible = true;
        play->buttonMode = true;
        play->on(rt::Event::Press, "playNow1", [this](const rt::PointerEvent&) { playNow1(); });
    }
    auto* load = child("loadbtn");
    // One button is offered at a time: a usable record arms the continue button and hides
    // play_btn, otherwise play_btn stays as shown above.
    if (hasSavedGame()) {
        if (load) {
            load->gotoAndStop(1);
            load->visible = true;
            load->buttonMode = true;
            load->on(rt::Event::Click, "loadbtn_fun", [this](const rt::PointerEvent&) { loadbtn_fun(); });
        }
        if (auto* play = child("play_btn")) play->visible = false;
    } else if (load) {
        // No saved game, or one that cannot be trusted: the continue button is inert, so
        // the shell does not wire its continue either.
        load->gotoAndStop(2);
    }
    if (auto* h = host()) h->ListenerFun();
    gametimePause = gameStatus = timeback = timedeactive = gametimeStart = false;
    DragClip = false;
    bg_mut = ef_mut = false;
}

// A record that check() rejects, or whose lastFrame is below 1, counts as no saved game. The
// reason for a rejection goes to the trace.
bool RoomGame::hasSavedGame() {
    rt::Store* so = store();
    if (!so || so->empty()) return false;
    if (auto why = record_->check(*so)) {
        trace(config_.gameName + ": saved record ignored: " + *why);
        return false;
    }
    return so->get("lastFrame")->asInt() >= 1;
}

void RoomGame::instructionsEntry() {
    stop();
    if (auto* h = host()) h->ListenerFun();
}

// Keeps the globals and the store in step on each entry. Nothing is flushed here; saveFun does
// that after writing the whole record.
void RoomGame::recordLastFrame(int frame) {
    globals().lastFrame = frame;
    if (rt::Store* so = store()) so->set("lastFrame", frame);
}

// The one-time setup can run before or after the arrows and hotspots are set.
// setupFirstOnEveryView moves both the frame record and the setup to the front, while setupFirstOn
// moves only the setup, for the labels it names. In that second case the call at the end returns
// at once, because `once` is already set.
void RoomGame::viewEntry(const FrameRow& row) {
    const bool first = config_.setupFirstOnEveryView;
    if (first) {
        recordLastFrame(row.frame);
        coomonfunscalls();
    } else if (config_.setupFirstOn.count(row.label)) {
        coomonfunscalls();
    }
    stop();
    setArrows(row.label);
    armHotspots(row.label);
    viewExtras(row.label);
    if (!first) {
        recordLastFrame(row.frame);
        coomonfunscalls();
    }
}

// Same two orders as viewEntry, but setupFirstOn is not consulted and no hotspots are armed.
void RoomGame::closeupEntry(const FrameRow& row) {
    const bool first = config_.setupFirstOnEveryView;
    if (first) {
        recordLastFrame(row.frame);
        coomonfunscalls();
    }
    stop();
    setArrows(row.label);
    closeupExtras(row.label);
    if (!first) {
        recordLastFrame(row.frame);
        coomonfunscalls();
    }
}

void RoomGame::escapeEntry(const FrameRow& row) {
    stop();
    for (const char* a : kArrows)
        if (auto* c = arrow(a)) c->visible = false;
    if (!config_.escapeDoor.empty())
        if (auto* door = child(config_.escapeDoor)) door->gotoAndPlay(2);
    recordLastFrame(row.frame);
    // A run resumed straight on this frame has passed no view, so the setup has to be reachable
    // from here too; after an ordinary run it returns at once.
    coomonfunscalls();
}

void RoomGame::finalPageEntry() {
    stop();
    if (player() && player()->services().sound) player()->services().sound->stopAll();
    if (auto* again = child("again_btn"); again && config_.againOutOfTab) again->tabEnabled = false;
    // The score must be shown before resetvaribl sets it to 0. FinResetFun then empties the store,
    // so a finished run leaves nothing to continue.
    if (auto* t = dynamic_cast<rt::TextField*>(child("total_txt"))) t->text = std::to_string(score);
    FinResetFun();
    resetvaribl();
    globals().reset_fun();
    if (auto* h = host()) h->ListenerFun();
    if (auto* again = child("again_btn")) {
        again->buttonMode = true;
        again->on(rt::Event::Press, "playNow", [this](const rt::PointerEvent&) { playNow(); });
    }
}

void RoomGame::setArrows(const std::string& label) {
    for (const char* name : kArrows) {
        auto* a = arrow(name);
        if (!a) continue;
        bool show = false, hook = false;
        // The first row for this arrow and view decides, and later ones are ignored. A row whose
        // shownWhen fails still hooks the arrow, so making it visible later is enough to make it
        // work.
        for (const auto& r : config_.arrows) {
            if (r.arrow != name || r.from != label) continue;
            hook = true;
            show = r.shown && std::all_of(r.shownWhen.begin(), r.shownWhen.end(),
                                          [&](const FlagTest& t) { return flag(t.flag) == t.value; });
            break;
        }
        a->visible = show;
        if (hook) hookArrow(name);
    }
}

void RoomGame::hookArrow(const std::string& name) {
    if (auto* a = arrow(name)) {
        // The handler outlives this call, so it keeps its own copy of the name.
        std::string n = name;
        a->on(rt::Event::Press, arrowKey(n), [this, n](const rt::PointerEvent&) { arrowPress(n); });
    }
}

void RoomGame::armHotspots(const std::string& label) {
    for (const auto& row : config_.hotspots) {
        if (row.view != label) continue;
        auto* h = child(row.name);
        if (!h) continue;
        h->tabEnabled = false;
        const std::string key = row.name + "Fun";
        // The empty() test is needed because all_of over an empty list is true: without it, each
        // hotspot with no condition would be inert.
        bool inert = row.neverArmed ||
                     (!row.inertWhenAll.empty() &&
                      std::all_of(row.inertWhenAll.begin(), row.inertWhenAll.end(),
                                  [&](const std::string& f) { return flag(f); }));
        // An earlier visit may have armed this hotspot before its flags were set, so the old
        // handler has to be taken off as well.
        if (inert) {
            h->buttonMode = false;
            h->off(rt::Event::Click, key);
            continue;
        }
        h->buttonMode = true;
        // The handler holds a pointer into config_.hotspots, so that vector must not be changed
        // while the game lives.
        const HotspotRow* r = &row;
        h->on(rt::Event::Click, key, [this, r](const rt::PointerEvent&) { hotspotClick(*r); });
    }
}

// When hotspotTap returns true the click is finished and the hotspot stays armed. Otherwise the
// handler comes off before the move, so a second click cannot start another one; armHotspots puts
// it back when the view is entered again.
void RoomGame::hotspotClick(const HotspotRow& row) {
    if (hotspotTap(row)) return;
    if (auto* h = child(row.name)) h->off(rt::Event::Click, row.name + "Fun");
    moveTo(row.opens);
}

// The destination is looked up from the label current at the press, not at hooking time, so one
// handler serves an arrow on all views. That is why the setup can hook all four arrows whatever
// the view. The sound plays even if no row matches or the row leads nowhere.
void RoomGame::arrowPress(const std::string& name) {
    if (!config_.arrowSound.empty()) playSound(config_.arrowSound);
    const std::string label = currentLabel();
    for (const auto& r : config_.arrows) {
        if (r.arrow == name && r.from == label) {
            if (!r.to.empty()) moveTo(r.to);
            return;
        }
    }
}

void RoomGame::Right_btnFun() { arrowPress("Right_btn"); }
void RoomGame::Left_btnFun() { arrowPress("Left_btn"); }
void RoomGame::Up_btnFun() { arrowPress("Up_btn"); }
void RoomGame::Down_btnFun() { arrowPress("Down_btn"); }

void RoomGame::moveTo(const std::string& label) {
    if (label.empty()) return;
    if (!config_.moveLocksInput) {
        gotoAndStop(std::string_view(label));
        return;
    }
    DisabledFunc();
    // With the default wait, input is off for 10 ms and the jump follows. Input comes back before
    // the jump, so a lock set by the new frame's entry is not undone.
    setTimeout(config_.moveWaitMs, [this, label] {
        EnabledFunc();
        gotoAndStop(std::string_view(label));
    });
}

// ------------------------------------------------------------------ run operations

void RoomGame::playNow1() {
    playSound("Button");
    if (auto* play = child("play_btn")) {
        play->off(rt::Event::Press, "playNow1");
        play->buttonMode = false;
    }
    resetvaribl();
    globals().reset_fun();
    // Starting a new run throws the old record away; lastFrame is absent until the first view
    // records it.
    if (rt::Store* so = store()) so->clear();
    gotoAndStop(std::string_view("instrcutionpage"));
}

void RoomGame::loadbtn_fun() {
    // The fields must be restored before the jump, because the entry routines read the flags to
    // decide which arrows show and which hotspots are inert.
    loadFun();
    GoFun();
}

void RoomGame::GoFun() {
    rt::Store* so = store();
    if (!so) return;
    auto last = so->get("lastFrame");
    // The number comes from storage, so it must be one of the resumable frames before it is used
    // as a jump target. A missing or unlisted number leaves the player on the current frame.
    if (!last || !config_.resumableFrames().count(static_cast<int>(last->asInt(0)))) {
        trace(config_.gameName + ": no frame to resume in the record");
        return;
    }
    gotoAndStop(static_cast<int>(last->asInt()));
}

void RoomGame::playNow() {
    gametimeStart = false;
    gotoAndStop(std::string_view("playpage"));
}

void RoomGame::resetvaribl() {
    if (config_.resetClearsSoundSwitches) bg_mut = ef_mut = mutStart = false;
    array.clear();
    score = 0;
    // Lets coomonfunscalls do its setup again for the next run. Until it has, saveFun writes
    // nothing.
    once = false;
    coomonboo = false;
    abcdefgh = false;
    for (const auto& f : config_.progressFlags) fields().set(f, false);
    IconCount = IconCount1 = IconCount2 = IconCount3 = IconCount4 = 0;
    dragging_ = false;
    countedInHand_ = false;
}

void RoomGame::coomonfunscalls() {
    if (once) return;
    // Set before the work below, so a nested call returns at once instead of repeating the setup.
    once = true;
    if (config_.firstViewResetsScore) score = 0;
    for (const char* a : kArrows)
        if (auto* c = arrow(a)) c->buttonMode = true;
    if (auto* b = bar()) {
        b->buttonMode = true;
        b->tabEnabled = false;
    }
    if (auto* p = itemPanel())
        if (auto* btn = p->child("btn")) btn->tabEnabled = false;
    for (const char* a : kArrows) hookArrow(a);
    auto* sound = player() ? player()->services().sound.get() : nullptr;
    // A loop left playing by the exit button stops here, so two loops never play.
    if (sound && bgChannel && sound->playing(bgChannel)) sound->stop(bgChannel);
    if (!bg_mut && sound) {
        bgSndObj = config_.loopSound;
        bgChannel = sound->play(bgSndObj, true);
    }
    // A resumed run can already hold items in `array`, so the icons are placed here and not only
    // after a take. Passing false leaves their alpha alone, whatever layoutSetsAlpha says.
    layOut(false);
    firstViewExtras();
    if (auto* h = host()) h->ListenerFun();
    ItextFun1();
    inventrys();
}

void RoomGame::playSound(const std::string& name) {
    if (ef_mut || !player() || !player()->services().sound) return;
    subSoundObj = name;
    subSoundChannel = player()->services().sound->play(name, false);
}

void RoomGame::BgonFun() {
    if (bgSndObj.empty() || !player() || !player()->services().sound) return;
    auto& sound = *player()->services().sound;
    // Starting the loop again from its start ends the channel still playing.
    if (bgChannel) sound.stop(bgChannel);
    bgChannel = sound.play(bgSndObj, true);
}

// The two switches are plain booleans, not a count: a single EnabledFunc ends the lock however
// many DisabledFunc calls came before it. Overlapping locks therefore end with the first unlock.
void RoomGame::DisabledFunc() {
    mouseEnabled = false;
    mouseChildren = false;
}

void RoomGame::EnabledFunc() {
    mouseEnabled = true;
    mouseChildren = true;
}

// Empties the store, stops the tInt timer and silences all sound, but leaves score, items and
// progress flags alone; finalPageEntry calls resetvaribl for those.
void RoomGame::FinResetFun() {
    gametimeStart = false;
    if (rt::Store* so = store()) so->clear();
    if (player()) player()->clock().clear(tInt);
    gameStatus = true;
    if (player() && player()->services().sound) player()->services().sound->stopAll();
}

void RoomGame::allremovedfuns() {
    if (config_.cleanupRunsFinReset) FinResetFun();
    HitFun_RemFun();
    if (player()) player()->clock().clear(gid);
    gametimeStart = false;
    for (const char* a : kArrows)
        if (auto* c = arrow(a)) c->off(rt::Event::Press, arrowKey(a));
    for (int n = 1; n <= total; ++n) {
        if (auto* i = icon(n)) {
            i->buttonMode = false;
            i->off(rt::Event::Press, "pannalscontentclicks");
        }
    }
    HitFun_RemFun();
}

void RoomGame::nExitFun() {
    if (player()) player()->clock().clear(tInt);
    HitFun_RemFun();
    // Must come before the jump: playPageEntry resets the flags, the items and `once`, after which
    // there would be nothing left to save.
    saveFun();
    gotoAndStop(std::string_view("playpage"));
}

// ------------------------------------------------------------------ save record

void RoomGame::saveFun() {
    // Before the setup of a run the fields may hold only reset values, and writing them would
    // replace a good record.
    if (!once) return;
    rt::Store* so = store();
    if (!so) return;
    record_->write(*so);
    so->flush();
}

void RoomGame::loadFun() {
    rt::Store* so = store();
    if (!so || so->empty()) return;
    // The check precedes any reading, so a rejected record leaves the fields untouched.
    if (auto why = record_->check(*so)) {
        trace(config_.gameName + ": saved record not loaded: " + *why);
        return;
    }
    record_->read(*so);
}

// ------------------------------------------------------------------ inventory bar

void RoomGame::subtakeInv(int n) {
    playSound(config_.take.sound);
    // The newest item goes to the front: with {3, 5} on the bar, taking 7 gives {7, 3, 5}, and
    // layOut puts 7 on nn0 and moves 3 to nn1. The item is listed before the flight starts, so a
    // save during the flight already includes it.
    array.insert(array.begin(), n);
    auto* i = icon(n);
    if (i && config_.take.presetIconY) i->y = *config_.take.presetIconY;
    auto* p = proxy();
    Flight flight = Flight::Full;
    if (auto it = config_.take.flights.find(n); it != config_.take.flights.end()) flight = it->second;
    // Without a flight there is no completion callback to switch input back on, so this path lays
    // the bar out directly and never locks.
    if (flight == Flight::Instant || !p || !player()) {
        if (p) p->alpha = 1;
        funloop();
        return;
    }
    p->alpha = 1;
    p->gotoAndStop(n);
    auto at = pointerInGame();
    p->x = at.x;
    p->y = at.y;
    DisabledFunc();
    rt::TweenSpec desc;
    if (flight == Flight::Short) {
        desc.duration = 0.3;
        desc.x = 40;
        desc.y = 110;
        desc.ease = {rt::Transition::Sine, rt::EaseDir::In};
        desc.onComplete = [this] { forloop2(); };
    } else {
        // First of three legs chained by their callbacks: 0.5 s here, 0.3 s in zoomfun1 and 0.3 s
        // in zoomfun2, 1.1 s in all. Input stays off until forloop2, so each leg has to start the
        // next.
        desc.duration = 0.5;
        desc.x = 450;
        desc.y = 217;
        desc.scaleX = desc.scaleY = config_.take.zoomScale;
        desc.onComplete = [this] { zoomfun1(); };
    }
    player()->tweens().to(p, desc);
}

void RoomGame::zoomfun1() {
    auto* p = proxy();
    if (!p || !player()) return;
    rt::TweenSpec desc;
    desc.duration = 0.3;
    desc.scaleX = desc.scaleY = 1;
    desc.onComplete = [this] { zoomfun2(); };
    player()->tweens().to(p, desc);
}

void RoomGame::zoomfun2() {
    auto* p = proxy();
    if (!p || !player()) return;
    rt::TweenSpec desc;
    desc.duration = 0.3;
    desc.x = 40;
    desc.y = 110;
    desc.ease = {rt::Transition::Sine, rt::EaseDir::In};
    desc.onComplete = [this] { forloop2(); };
    player()->tweens().to(p, desc);
}

// Both flights end here. The proxy is parked out of the way and only now is the icon placed, so it
// appears on the bar as the flight arrives.
void RoomGame::forloop2() {
    if (auto* p = proxy()) p->x = -500;
    EnabledFunc();
    funloop();
}

// The position in `array` picks the slot mark: entry k goes to nn k. An item without an icon still
// uses up its number and leaves a gap. Icons not listed are not touched, so code that removes an
// item must also move its icon away.
void RoomGame::layOut(bool setAlpha) {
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
}

void RoomGame::funloop() { layOut(config_.layoutSetsAlpha); }

void RoomGame::inventrys() {
    for (int n = 1; n <= total; ++n) {
        auto* i = icon(n);
        if (!i) continue;
        i->tabEnabled = false;
        // This id travels with the drag: pannalscontentclicks copies it to the proxy, and
        // rowMatches compares it with the row's item.
        if (auto* bi = dynamic_cast<BarIcon*>(i)) bi->id = n;
        i->on(rt::Event::Press, "pannalscontentclicks", [this](const rt::PointerEvent& e) { pannalscontentclicks(e); });
    }
    if (auto* p = itemPanel())
        if (auto* btn = p->child("btn"))
            btn->on(rt::Event::Press, "btncloserfuns", [this](const rt::PointerEvent&) { btncloserfuns(); });
}

void RoomGame::pannalscontentclicks(const rt::PointerEvent& e) {
    playSound("Button");
    // One press at a time: the lock lasts until a panel page opens, coomonremo runs or the
    // fly-back ends. The sound comes earlier, so an ignored press is still heard.
    if (coomonboo) return;
    rt::Clip* i = e.currentTarget;
    if (!i || i->name().rfind("md", 0) != 0) return;
    coomonboo = true;
    // The item number is read from the clip's name, after the two letters of the prefix: "md12"
    // gives 12. The proxy frame with that number is shown below.
    ans = std::atoi(i->name().c_str() + 2);
    anothermov = i->weak_from_this();
    auto* p = proxy();
    if (p) {
        dummymovieclip = p->weak_from_this();
        p->alpha = 1;
        if (auto* ip = dynamic_cast<ItemProxy*>(p)) {
            auto* bi = dynamic_cast<BarIcon*>(i);
            ip->id = bi ? bi->id : ans;
        }
        p->gotoAndStop(ans);
    }
    auto at = pointerInGame();
    // The press point, cut to whole pixels, is where allhidefun sends the proxy back.
    valx = static_cast<int>(at.x);
    valy = static_cast<int>(at.y);
    const int page = panelPage();
    // Routes are tried in order and the first that lists the item, allows the page now shown and
    // has none of its noneOf flags set opens its page. If none fits, the press becomes a drag.
    for (const auto& route : config_.panelRoutes) {
        if (std::find(route.items.begin(), route.items.end(), ans) == route.items.end()) continue;
        if (!route.whenPanelShows.count(page)) continue;
        if (std::any_of(route.noneOf.begin(), route.noneOf.end(), [&](const std::string& f) { return flag(f); }))
            continue;
        // While this is true, rowMatches refuses rows that go by label, so an item dragged with
        // the panel open can only hit rows for a panel page.
        DragClip = true;
        if (auto* panel = itemPanel()) {
            panel->x = config_.panelOpenX;
            panel->y = config_.panelOpenY;
            panelOpening(route.page);
            panel->gotoAndStop(route.page);
        }
        coomonboo = false;
        return;
    }
    startItemDrag();
}

void RoomGame::btncloserfuns() {
    // Runs while the panel still shows its page, because the jump to frame 1 below loses the page
    // number.
    panelClosing(panelPage());
    DragClip = false;
    if (auto* panel = itemPanel()) {
        panel->x = config_.panelClosedX;
        panel->y = config_.panelClosedY;
        panel->gotoAndStop(1);
    }
}

void RoomGame::showobjects() {
    if (config_.drag.guardEndUnhooksRelease) unhookRelease();
    if (auto* p = proxy()) p->x = 1500;
    // All icons are shown, not just the dragged one. Used-up items stay out of sight because their
    // x was moved, not because they are hidden.
    for (int n = 1; n <= total; ++n)
        if (auto* i = icon(n)) i->visible = true;
}

void RoomGame::ItextFun1() {
    if (config_.countedItem <= 0) return;
    auto* i = icon(config_.countedItem);
    if (!i) return;
    if (auto* t = dynamic_cast<rt::TextField*>(i->child("gtxt"))) {
        t->visible = true;
        t->text = std::to_string(IconCount1);
    }
}

void RoomGame::IconCountFun11() {
    --IconCount1;
    ItextFun1();
}

void RoomGame::IconCountFun12() {
    ++IconCount1;
    ItextFun1();
}

void RoomGame::IconTakeFun1() {
    // The count already went down when the drag began. Dragging one of 3 leaves 2 and the icon
    // stays; dragging the last leaves 0 and the icon goes.
    if (IconCount1 != 0 || config_.countedItem <= 0) return;
    removeFromBar(config_.countedItem);
}

// Flight for a further counted item while its icon is already on the bar: it grows and shrinks at
// the middle but has no leg to the bar. Without a proxy it goes straight to EndTween12, which ends
// the lock set here.
void RoomGame::tweenFun11() {
    auto* p = proxy();
    DisabledFunc();
    if (!p || !player()) {
        EndTween12();
        return;
    }
    auto at = pointerInGame();
    p->x = at.x;
    p->y = at.y;
    p->alpha = 1;
    p->gotoAndStop(config_.countedItem);
    rt::TweenSpec desc;
    desc.duration = 0.5;
    desc.x = 450;
    desc.y = 217;
    desc.scaleX = desc.scaleY = 4;
    desc.onComplete = [this] { EndTween11(); };
    player()->tweens().to(p, desc);
}

void RoomGame::EndTween11() {
    auto* p = proxy();
    if (!p || !player()) {
        EndTween12();
        return;
    }
    rt::TweenSpec desc;
    desc.duration = 0.3;
    desc.scaleX = desc.scaleY = 1;
    desc.onComplete = [this] { EndTween12(); };
    player()->tweens().to(p, desc);
}

void RoomGame::EndTween12() {
    if (auto* p = proxy()) p->x = -500;
    ItextFun1();
    EnabledFunc();
}

void RoomGame::removeFromBar(int item) {
    if (auto* i = icon(item)) i->x = 1500;
    // Taking 3 out of {7, 3, 5} leaves {7, 5}, and the layout that follows closes the gap by
    // moving 5 from nn2 to nn1.
    array.erase(std::remove(array.begin(), array.end(), item), array.end());
    funloop();
}

void RoomGame::armPickup(rt::Clip* pickup, const std::string& flagName, int item) {
    if (!pickup) return;
    pickup->tabEnabled = false;
    // The progress flag remembers the take, not the clip, so a pickup stays hidden when its view
    // is entered again.
    if (flag(flagName)) {
        pickup->visible = false;
        return;
    }
    pickup->buttonMode = true;
    pickup->on(rt::Event::Press, "pickup", [this, flagName, item](const rt::PointerEvent& e) {
        if (e.currentTarget) takePickup(*e.currentTarget, flagName, item);
    });
}

void RoomGame::takePickup(rt::Clip& pickup, const std::string& flagName, int item) {
    setFlag(flagName, true);
    pickup.visible = false;
    pickup.off(rt::Event::Press, "pickup");
    pickup.buttonMode = false;
    if (item == config_.countedItem && config_.countedItem > 0) {
        // Read before the count goes up. Going from 0 to 1 puts the item on the bar through
        // subtakeInv; going from 1 to 2 only plays tweenFun11, since another subtakeInv would list
        // the item twice in `array`. In that case the counter text changes when the flight ends.
        const bool firstOne = IconCount1 <= 0;
        ++IconCount1;
        if (firstOne) {
            ItextFun1();
            subtakeInv(item);
        } else {
            tweenFun11();
        }
        return;
    }
    subtakeInv(item);
}

// ------------------------------------------------------------------ drag and drop

rt::Clip* RoomGame::handlerHost() {
    if (!player()) return nullptr;
    // Hooking and unhooking both ask here, so the handlers come off the same object they were put
    // on. releaseOnStage must therefore not change during a drag.
    return config_.drag.releaseOnStage ? &player()->stage() : this;
}

void RoomGame::unhookRelease() {
    if (auto* h = handlerHost()) h->off(rt::Event::Release, "hitfunscheck");
}

void RoomGame::unhookWatch() {
    if (auto* h = handlerHost()) h->off(rt::Event::EnterFrame, "hit_move");
}

void RoomGame::startItemDrag() {
    auto* i = icon(ans);
    countedInHand_ = false;
    // The counted item is taken off the count at the press, not at the drop, and countedInHand_
    // records that a miss must give it back. With 2 left the icon stays visible showing 1; with 1
    // left it disappears while dragged.
    if (ans == config_.countedItem && config_.countedItem > 0 && IconCount1 >= 1) {
        IconCountFun11();
        countedInHand_ = true;
        if (i) i->visible = IconCount1 > 0;
    } else if (i) {
        i->visible = false;
    }
    auto* p = proxy();
    auto* h = handlerHost();
    if (!p || !h) return;
    player()->hidePointer();
    player()->startDrag(p, true);
    dragging_ = true;
    h->on(rt::Event::Release, "hitfunscheck", [this](const rt::PointerEvent&) { hitfunscheck(); });
    h->on(rt::Event::EnterFrame, "hit_move", [this](const rt::PointerEvent&) { hit_move(); });
}

void RoomGame::endDrag() {
    dragging_ = false;
}

void RoomGame::hit_move() {
    // The drag was ended elsewhere, so the watch takes itself off on its next frame.
    if (!dragging_) {
        unhookWatch();
        return;
    }
    auto* v1 = child("v1");
    auto* v2 = child("v2");
    auto* v3 = child("v3");
    if (!v1 || !v2 || !v3) return;
    auto at = pointerInGame();
    // The drag box runs from v1.x to v2.x and from v2.y down to v3.y, edges included. With v1.x
    // 20, v2 at (900, 10) and v3.y 600, the pointer may move within 20..900 by 10..600.
    if (at.x >= v1->x && at.x <= v2->x && at.y >= v2->y && at.y <= v3->y) return;
    // Leaving the box counts as a miss. The release handler goes first, so letting go of the
    // button later is not tested as a drop.
    unhookRelease();
    unhookWatch();
    if (countedInHand_) IconCountFun12();
    countedInHand_ = false;
    if (config_.drag.watchUnlocksInput) EnabledFunc();
    allhidefun();
    guardDrop();
}

void RoomGame::hitfunscheck() {
    // A release while the guard from the last drop or miss is running is ignored altogether;
    // boolabcdstru ends the guard after 100 ms.
    if (abcdefgh) return;
    unhookWatch();
    if (!dragging_) {
        unhookRelease();
        return;
    }
    // Only the first matching row takes effect, so a narrower row has to stand before a wider one
    // for the same item and target.
    for (const auto& row : config_.drops) {
        if (rowMatches(row)) {
            applyRow(row);
            return;
        }
    }
    // No row matched: the counted item goes back on the count before the proxy flies home.
    if (countedInHand_) IconCountFun12();
    countedInHand_ = false;
    allhidefun();
    guardDrop();
}

bool RoomGame::rowMatches(const DropRow& row) const {
    auto* p = proxy();
    if (!p) return false;
    auto* ip = dynamic_cast<const ItemProxy*>(p);
    // An ItemProxy carries the id given at the press; any other kind of proxy falls back to the
    // number of the last pressed icon.
    const int item = ip ? ip->id : ans;
    if (row.item != item) return false;
    // A row with a panel page ignores `where` and DragClip. With panelPage 0, the label must match
    // and no panel may be open.
    if (row.panelPage > 0) {
        if (panelPage() != row.panelPage) return false;
    } else {
        if (currentLabel() != row.where) return false;
        if (DragClip) return false;
    }
    for (const auto& t : row.flags)
        if (flag(t.flag) != t.value) return false;
    // The target is looked up only once the label test passed; a missing target is no match.
    rt::Clip* target = path(row.hits);
    if (!target) return false;
    rt::Clip* stateClip = row.stateOf.empty() ? target : path(row.stateOf);
    if (!stateClip || !showsState(*stateClip, row.state)) return false;
    return p->hitTestObject(target);
}

void RoomGame::applyRow(const DropRow& row) {
    unhookRelease();
    const bool counted = countedInHand_;
    endDrag();
    // Cleared without giving the item back: the drop succeeded, so the count stays as lowered at
    // the press.
    countedInHand_ = false;
    // Set before the clip change and the ending, so `custom` and `after` already see the new flag.
    setFlag(row.sets, true);
    if (row.change != TargetChange::None) {
        // The clip to change is changeOf, else stateOf, else hits. A row with hits "tbx", stateOf
        // "tbx.tb" and no changeOf changes tbx.tb.
        const std::string& which = !row.changeOf.empty() ? row.changeOf : !row.stateOf.empty() ? row.stateOf : row.hits;
        if (auto* c = path(which)) changeClip(*c, row.change, row.to);
    }
    switch (row.end) {
        case DropEnd::UseUp:
            abcdefgh = true;
            coomonremo();
            cleartimer = setTimeout(100, [this] { boolabcdstru(); });
            break;
        case DropEnd::CountedOne:
            (void)counted;
            if (player()) player()->showPointer();
            // The proxy still makes the fly-back started below, but unseen; the next bar press
            // sets its alpha to 1 again. IconTakeFun1 drops the icon if this was the last one.
            if (auto* p = proxy()) p->alpha = 0;
            abcdefgh = true;
            allhidefun();
            IconTakeFun1();
            cleartimer = setTimeout(100, [this] { boolabcdstru(); });
            break;
        case DropEnd::Custom:
            // Up to here only the release hook, the drag flags, the progress flag and the target
            // were handled. The action itself has to show the pointer, stop the drag and clear
            // coomonboo, as coomonremo does, or bar presses stay ignored.
            if (row.custom) row.custom(*this);
            break;
    }
    if (row.after) row.after(*this);
}

void RoomGame::allhidefun() {
    if (player()) {
        player()->showPointer();
        player()->stopDrag();
    }
    unhookRelease();
    endDrag();
    auto* p = proxy();
    // With nothing to fly there is no completion callback, so the icons and the press lock are
    // restored here directly.
    if (!p || !player()) {
        showobjects();
        coomonboo = false;
        return;
    }
    rt::TweenSpec desc;
    desc.duration = config_.drag.flyBackSeconds;
    desc.x = valx;
    desc.y = valy;
    desc.ease = {rt::Transition::Sine, rt::EaseDir::In};
    // The press lock ends with the fly-back, so a press meanwhile cannot grab the moving proxy.
    desc.onComplete = [this] {
        showobjects();
        coomonboo = false;
    };
    player()->tweens().to(p, desc);
}

void RoomGame::coomonremo() {
    unhookRelease();
    playSound("Button");
    auto* p = proxy();
    if (player()) {
        player()->showPointer();
        player()->stopDrag();
    }
    if (p) {
        p->x = 1500;
        p->alpha = 1;
    }
    endDrag();
    // Nothing flies back after a used-up item, so the press lock can end at once.
    coomonboo = false;
    const int item = ans;
    array.erase(std::remove(array.begin(), array.end(), item), array.end());
    // layOut moves only the items still in `array`, so the used icon has to be sent off the bar by
    // hand.
    if (auto* i = icon(item)) i->x = -500;
    funloop();
}

void RoomGame::HitFun_RemFun() { unhookRelease(); }

void RoomGame::boolabcdstru() {
    if (config_.drag.guardEndUnhooksRelease) unhookRelease();
    abcdefgh = false;
}

// The guard used after a miss or after leaving the drag box. It makes hitfunscheck ignore releases
// for 100 ms, and applyRow sets the same guard itself for its UseUp and CountedOne endings.
void RoomGame::guardDrop() {
    abcdefgh = true;
    cleartimer = setTimeout(100, [this] { boolabcdstru(); });
}

}  // namespace tpl
