/*
 * Turns the words of an expectation into a description and a closure that tests the app each time
 * it is called. parse picks the form and leaves clip, field and store forms to their builders;
 * links, sounds and traces are handled in place. Words are validated while building, so a
 * malformed line ends before anything is tested. Clips, fields and saved records are looked up
 * inside the closure, so a repeated check sees the app as it then stands. The closures refer to
 * the paths object or to the Expectations object itself, which must outlive them.
 */
#include "app/runner/expectations.h"

#include <algorithm>
#include <cmath>

namespace app::script {

namespace {

// Whether an actual value matches a script word (`expected` is the word read as a value):
// texts compare as written, other values by type and value, numbers with a little slack for
// results of arithmetic.
bool matches(const rt::Value& actual, const Word& w, const rt::Value& expected) {
    // Quoting makes no difference for an actual text: the text 5 matches both 5 and "5" in the
    // script.
    if (actual.isText()) return actual.asText() == w.text;
    // A quoted word is held against the printed form, so "3" can match a number that prints as 3.
    if (w.quoted) return actual.toString() == w.text;
    // Two numbers that are both not doubles skip the slack and must be exactly equal.
    if (actual.isNumber() && expected.isNumber() && (actual.isDouble() || expected.isDouble())) {
        double a = actual.asNumber(), b = expected.asNumber();
        // The slack is absolute for small expected values and relative above 1: expecting 0.5
        // allows 0.000001 either way, expecting 2000000 allows about 2.
        return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
    }
    return actual == expected;
}

// One hidden ancestor hides the clip, so the walk goes up to the top and reports the first hidden
// clip it meets. Only visible flags and being on the stage count; alpha and position do not.
bool shown(const rt::Clip& c, std::string* why) {
    for (const rt::Clip* p = &c; p; p = p->parent()) {
        if (!p->visible) {
            if (why) *why = p == &c ? "hidden" : "hidden (its ancestor " + quote(p->name()) + " is hidden)";
            return false;
        }
    }
    // A detached tree can have every visible flag set, so this needs its own test.
    if (!c.onStage()) {
        if (why) *why = "hidden (not on the stage)";
        return false;
    }
    return true;
}

}  // namespace

std::string show(const rt::Value& v) { return v.isText() ? quote(v.asText()) : v.toString(); }

// `value` may be null only for exists, absent, visible and hidden, which return before it is
// dereferenced. The property must be one of those handled here, since check is left empty for
// others.
Expectation Expectations::path(const std::string& path, const std::string& property, const Word* value) const {
    Expectation e;
    e.what = path + " " + property + (value ? " " + written(*value) : "");
    // Capturing this reference ties the closures to the ClipPaths object itself, not to a local
    // that ends with the call.
    const ClipPaths& paths = paths_;
    if (property == "exists" || property == "absent") {
        bool wantExists = property == "exists";
        e.check = [&paths, path, wantExists] {
            Resolution r = paths.resolve(path);
            if (wantExists) return r.clip ? Check{true, ""} : Check{false, r.error};
            if (r.clip) return Check{false, "it exists (" + r.clip->className() + ")"};
            // An ambiguous path yields no clip although several match, so it must fail `absent` as
            // well as `exists`.
            if (r.ambiguous) return Check{false, r.error};
            return Check{true, ""};
        };
        return e;
    }
    if (property == "visible" || property == "hidden") {
        bool wantShown = property == "visible";
        e.check = [&paths, path, wantShown] {
            Resolution r = paths.resolve(path);
            // A missing clip fails `hidden` too: that word asks for a clip that is there but not
            // shown.
            if (!r.clip) return Check{false, r.error};
            std::string why;
            bool isShown = shown(*r.clip, &why);
            return Check{isShown == wantShown, isShown ? "visible" : why};
        };
        return e;
    }
    // The closures keep this copy, because they may run after the caller's word is gone.
    Word v = *value;
    if (property == "frame") {
        // Parsed here and not in the closure, so a bad number is malformed at once.
        std::int64_t frame = parseWhole(v, "a frame");
        e.check = [&paths, path, frame] {
            Resolution r = paths.resolve(path);
            if (!r.clip) return Check{false, r.error};
            return Check{r.clip->currentFrame() == frame, "frame " + std::to_string(r.clip->currentFrame())};
        };
    } else if (property == "label") {
        e.check = [&paths, path, v] {
            Resolution r = paths.resolve(path);
            if (!r.clip) return Check{false, r.error};
            // An empty label counts as none, so expecting "" holds on a clip without a current
            // label.
            std::string label = r.clip->currentLabel();
            return Check{label == v.text, label.empty() ? "no label (frame " + std::to_string(r.clip->currentFrame()) + ")"
                                                        : "label " + quote(label)};
        };
    } else if (property == "text") {
        e.check = [&paths, path, v] {
            Resolution r = paths.resolve(path);
            if (!r.clip) return Check{false, r.error};
            std::string text;
            // A real text field is read directly; another clip qualifies if it has a field called
            // text, with its printed form as the fallback for a value that is no text.
            if (auto* tf = dynamic_cast<rt::TextField*>(r.clip)) {
                text = tf->text;
            } else if (auto f = r.clip->fields().get("text")) {
                text = f->asText(f->toString());
            } else {
                return Check{false, "not a text field (class " + r.clip->className() + ")"};
            }
            return Check{text == v.text, "text " + quote(text)};
        };
    }
    return e;
}

Expectation Expectations::field(const std::string& desc, const Word& value) const {
    Expectation e;
    e.what = desc + " " + written(value);
    const ClipPaths& paths = paths_;
    // The expected value is parsed once, while the field is read on each check. An unreadable
    // field is a failed check and not an exception, so repeated checks can wait for it to appear.
    e.check = [&paths, desc, value, expected = parseValue(value)] {
        FieldRead f = paths.readField(desc);
        if (!f.value) return Check{false, f.error};
        return Check{matches(*f.value, value, expected), show(*f.value)};
    };
    return e;
}

// The store as saved: its file when the stores live on disk (what a restarted app would
// read), else the store in memory. `record` is empty for a store never saved.
bool Expectations::savedRecord(const std::string& name, rt::Record& record, std::string& error) const {
    // Cleared first, so no early return leaves entries from an earlier call.
    record.clear();
    rt::FileStoreService& stores = app_.stores();
    if (stores.dir().empty()) {
        rt::Store& s = stores.open(name);
        for (auto& k : s.keys())
            if (auto v = s.get(k)) record.emplace_back(k, *v);
        return true;
    }
    std::filesystem::path file = stores.dir() / (name + ".store");
    auto saved = rt::FileStoreService::readSaved(file);
    using State = rt::FileStoreService::SavedFile::State;
    switch (saved.state) {
        // A missing file counts as success with an empty record, which lets `store NAME empty`
        // hold.
        case State::Absent: return true;
        case State::Read: record = std::move(saved.record); return true;
        case State::NotRegular: error = "the store file " + file.string() + " is " + saved.problem; return false;
        case State::Unreadable: error = "an unreadable store file " + file.string() + " (" + saved.problem + ")"; return false;
        case State::Damaged: error = "a damaged store file " + file.string(); return false;
    }
    return false;
}

std::optional<rt::Value> Expectations::unsaved(const std::string& name, const std::string& key) const {
    // With stores in memory, savedRecord has already read the live store, so there is nothing
    // unsaved to report.
    if (app_.stores().dir().empty()) return std::nullopt;
    return app_.stores().open(name).get(key);
}

// parse guarantees at least three words here, so a[1] and a[2] exist.
Expectation Expectations::store(const Args& a) const {
    Expectation e;
    std::string name = a[1].text;
    // Such a name is refused by the store service, so no script can mean it.
    if (!rt::FileStoreService::validName(name))
        malformed(quote(name) + " can never be a store name (letters, digits, '_' and '-', at most 100)");
    // Only a bare `empty` in last place has this meaning; with a fourth word it is read as a key
    // of that name.
    if (a.size() == 3 && !a[2].quoted && a[2].text == "empty") {
        e.what = "store " + name + " empty";
        e.check = [this, name] {
            rt::Record rec;
            std::string error;
            if (!savedRecord(name, rec, error)) return Check{false, error};
            std::vector<std::string> keys;
            for (auto& kv : rec) keys.push_back(kv.first);
            return Check{rec.empty(), std::to_string(rec.size()) + " saved keys: " + joinList(keys)};
        };
        return e;
    }
    if (a.size() != 4) malformed("usage: expect store NAME KEY VALUE | expect store NAME empty");
    std::string key = a[2].text;
    Word value = a[3];
    e.what = "store " + name + " " + key + " " + written(value);
    e.check = [this, name, key, value, expected = parseValue(value)] {
        rt::Record rec;
        std::string error;
        if (!savedRecord(name, rec, error)) return Check{false, error};
        auto it = std::find_if(rec.begin(), rec.end(), [&](auto& kv) { return kv.first == key; });
        std::string memory;
        // The note only explains the result and never changes it. With 3 on disk and 5 in memory,
        // expecting 5 fails and shows 3 (unsaved in memory: 5), which points to a missing save.
        if (auto v = unsaved(name, key); v && (it == rec.end() || !(*v == it->second)))
            memory = " (unsaved in memory: " + show(*v) + ")";
        if (it == rec.end()) return Check{false, "no saved key " + quote(key) + memory};
        return Check{matches(it->second, value, expected), show(it->second) + memory};
    };
    return e;
}

// The forms are tried in order and keywords must be bare: `link visible` asks for a link, while
// `"link" visible` asks about a clip of that name.
Expectation Expectations::parse(const Args& a) const {
    auto word = [&](std::size_t i) -> const std::string& { return a[i].text; };
    // The size is tested first, so asking about a word past the end is simply false.
    auto bare = [&](std::size_t i, const char* w) { return a.size() > i && !a[i].quoted && a[i].text == w; };
    if (bare(0, "store") && a.size() >= 3) return store(a);
    if (bare(0, "link") && a.size() == 2) {
        std::string url = word(1);
        return {"link " + url, [this, url] {
                    auto& links = app_.browser().links();
                    // Any link in the list will do, not just the latest.
                    bool ok = std::find(links.begin(), links.end(), url) != links.end();
                    return Check{ok, links.empty() ? "no link opened" : "links " + joinList(links)};
                }};
    }
    if (bare(0, "sound") && a.size() == 3) {
        std::string name = word(1), state = word(2);
        if (state != "played" && state != "playing" && state != "stopped") malformed("usage: expect sound NAME played|playing|stopped");
        return {"sound " + name + " " + state, [this, name, state] {
                    auto& s = app_.sound();
                    bool playing = s.nowPlaying(name), played = s.everPlayed(name);
                    // `stopped` means not playing now, so it also holds for a sound that was never
                    // played.
                    bool ok = state == "played" ? played : state == "playing" ? playing : !playing;
                    return Check{ok, playing ? "playing" : played ? "stopped (played " + std::to_string(s.playCount(name)) + " times)"
                                                                  : "never played"};
                }};
    }
    if (bare(0, "trace") && a.size() == 2) {
        std::string text = word(1);
        return {"trace " + quote(text), [this, text] {
                    const auto& lines = app_.trace().lines();
                    if (app_.trace().contains(text)) return Check{true, ""};
                    return Check{false, lines.empty() ? "no trace lines" : "no such line (last: " + quote(lines.back()) + ")"};
                }};
    }
    // This comes before the clip forms, so `shell.score visible` compares a field with the text
    // visible.
    if (a.size() == 2 && !a[0].quoted && a[0].text.find('.') != std::string::npos) return field(word(0), a[1]);
    if (a.size() == 2 && (bare(1, "visible") || bare(1, "hidden") || bare(1, "exists") || bare(1, "absent")))
        return path(word(0), word(1), nullptr);
    if (a.size() == 3 && (bare(1, "frame") || bare(1, "label") || bare(1, "text"))) return path(word(0), word(1), &a[2]);
    malformed(
        "usage: expect PATH frame N | PATH label L | PATH visible|hidden|exists|absent | PATH text T | "
        "FIELD VALUE | store NAME KEY VALUE | store NAME empty | link URL | sound NAME played|playing|stopped | "
        "trace TEXT");
}

}  // namespace app::script
