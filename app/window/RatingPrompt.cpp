/*
 * Counts reported launches in a store, puts the prompt up when the count is high enough, and gives
 * the dialog's picture and its hit test. create() has to come first, since reportLaunch() does
 * nothing without it. Once showing_ is set, the window draws look(), turns a press into an answer
 * with buttonAt() and passes that to answer(), which takes the prompt down again. Picture and hit
 * test both get their rectangles from layout(), so what is drawn and what reacts stay together.
 */
#include "app/window/RatingPrompt.h"

namespace app {

namespace {
constexpr const char* kStore = "ratingprompt";
}

RatingPrompt::RatingPrompt(rt::BrowserService& browser, rt::StoreService& stores, rt::Trace& trace)
    : browser_(browser), stores_(stores), trace_(trace) {}

void RatingPrompt::create(const rt::RatingPromptConfig& config) {
    config_ = config;
    created_ = true;
}

void RatingPrompt::reportLaunch() {
    if (!created_) return;
    rt::Store& store = stores_.open(kStore);
    if (store.get("never").value_or(rt::Value(false)).asBool() || store.get("rated").value_or(rt::Value(false)).asBool())
        return;
    // A missing count reads as 0. With condition2 at 3, the third launch shows the prompt; if it
    // is left unanswered the stored 3 stays, so the next launch counts 4 and shows it again.
    std::int64_t launches = store.get("launches").value_or(rt::Value(0)).asInt() + 1;
    store.set("launches", rt::Value(launches));
    store.flush();
    if (!showing_ && launches >= std::max(1, config_.condition2)) {
        showing_ = true;
        trace_.line("rating: prompt shown after " + std::to_string(launches) + " launches");
        promptDisplayed.emit();
    }
}

void RatingPrompt::openRatingPage() { browser_.open("https://store.invalid/rate?id=" + config_.appId); }

// Ignored unless the prompt is up, so one prompt gives one answer. showing_ is cleared and the
// store flushed before the signal goes out, so listeners find the new state in place.
void RatingPrompt::answer(Answer a) {
    if (!showing_) return;
    showing_ = false;
    rt::Store& store = stores_.open(kStore);
    store.set("launches", rt::Value(0));
    switch (a) {
    case Answer::Rate:
        store.set("rated", rt::Value(true));
        store.flush();
        rateSelected.emit();
        openRatingPage();
        break;
    case Answer::Later:
        store.flush();
        laterSelected.emit();
        break;
    case Answer::Never:
        store.set("never", rt::Value(true));
        store.flush();
        neverSelected.emit();
        break;
    }
}

// Centres the panel and spreads three buttons evenly in it. On a 640 x 480 stage the panel starts
// at (60, 90) and the buttons at x = 80, 245 and 410, all at y = 320.
RatingPrompt::Layout RatingPrompt::layout(double w, double h) {
    Layout l;
    l.panel = {w / 2 - 260, h / 2 - 150, 520, 300};
    l.close = {l.panel.right() - 46, l.panel.y + 8, 38, 38};
    double by = l.panel.bottom() - 70, bw = 150, gap = 15;
    double bx = l.panel.x + (l.panel.w - 3 * bw - 2 * gap) / 2;
    l.rate = {bx, by, bw, 48};
    l.later = {bx + bw + gap, by, bw, 48};
    l.never = {bx + 2 * (bw + gap), by, bw, 48};
    return l;
}

rt::Look RatingPrompt::look(double w, double h) const {
    Layout l = layout(w, h);
    auto orDefault = [](const std::string& s, const char* d) { return s.empty() ? std::string(d) : s; };
    rt::Look look;
    look.push_back(rt::box(0, 0, w, h, 0x80000000u, 0));
    look.push_back(rt::box(l.panel.x, l.panel.y, l.panel.w, l.panel.h, 0xFFF7F7FAu, 0xFF405070u, 3));
    look.push_back(rt::label(orDefault(config_.title, "Rate This App"), l.panel.x, l.panel.y + 30, l.panel.w, 40, 26,
                             0xFF202840u));
    look.push_back(rt::label(orDefault(config_.message, ""), l.panel.x + 30, l.panel.y + 90, l.panel.w - 60, 60, 18,
                             0xFF303848u));
    look.push_back(rt::label("(store rating prompt, simulated)", l.panel.x, l.panel.y + 160, l.panel.w, 24, 13, 0xFF707888u));
    const std::pair<rt::Rect, std::string> buttons[] = {{l.rate, orDefault(config_.rateButton, "Rate Now")},
                                                        {l.later, orDefault(config_.laterButton, "Ask Me Later")},
                                                        {l.never, orDefault(config_.neverButton, "Don't ask again")}};
    for (auto& [r, text] : buttons) {
        look.push_back(rt::box(r.x, r.y, r.w, r.h, 0xFFDDE4F4u, 0xFF405070u, 2));
        look.push_back(rt::label(text, r.x, r.y, r.w, r.h, 16, 0xFF202840u));
    }
    look.push_back(rt::ellipse(l.close.x, l.close.y, l.close.w, l.close.h, 0xFFE8E8E8u, 0xFF202020u, 2));
    look.push_back(rt::line(l.close.x + 11, l.close.y + 11, l.close.right() - 11, l.close.bottom() - 11, 0xFF202020u, 4));
    look.push_back(rt::line(l.close.right() - 11, l.close.y + 11, l.close.x + 11, l.close.bottom() - 11, 0xFF202020u, 4));
    return look;
}

// Needs the same stage size that look() was given. A point on the panel but outside its buttons
// gives no answer, and the prompt stays up.
std::optional<RatingPrompt::Answer> RatingPrompt::buttonAt(rt::Point p, double w, double h) const {
    Layout l = layout(w, h);
    if (l.rate.contains(p)) return Answer::Rate;
    if (l.later.contains(p) || l.close.contains(p)) return Answer::Later;
    if (l.never.contains(p)) return Answer::Never;
    return std::nullopt;
}

}  // namespace app
