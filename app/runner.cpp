#include "app/runner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <istream>
#include <ostream>
#include <sstream>

namespace app {

namespace {

// A word of a script line; a text in double quotes is one word.
struct Word {
    std::string text;
    bool quoted = false;
};
using Args = std::vector<Word>;

// A command that could not run or an expectation that did not hold (code 1), or a
// malformed line (code 2). Thrown inside a line, reported with its line number.
struct Failure {
    int code;
    std::string message;
};

[[noreturn]] void fail(std::string message) { throw Failure{1, std::move(message)}; }
[[noreturn]] void malformed(std::string message) { throw Failure{2, std::move(message)}; }

// Splits a line into words. `#` at the start of a word begins a comment; inside double
// quotes, \" and \\ stand for a quote and a backslash.
Args splitLine(const std::string& line) {
    Args words;
    std::size_t i = 0, n = line.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (std::isspace(c)) {
            ++i;
            continue;
        }
        if (c == '#') break;
        Word w;
        if (c == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                char d = line[i++];
                if (d == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
                    w.text += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    w.text += d;
                }
            }
            if (!closed) malformed("unclosed double quote");
            if (i < n && !std::isspace(static_cast<unsigned char>(line[i])))
                malformed("a quoted text must be followed by a space");
        } else {
            while (i < n && !std::isspace(static_cast<unsigned char>(line[i]))) w.text += line[i++];
        }
        words.push_back(std::move(w));
    }
    return words;
}

std::int64_t parseWhole(const Word& w, const char* what) {
    std::int64_t v = 0;
    const char* end = w.text.data() + w.text.size();
    auto [p, ec] = std::from_chars(w.text.data(), end, v);
    if (w.quoted || ec != std::errc() || p != end || v < 0)
        malformed(std::string(what) + " must be a whole number, got '" + w.text + "'");
    return v;
}

double parseNumber(const Word& w, const char* what) {
    if (!w.quoted && !w.text.empty()) {
        std::istringstream is(w.text);
        is.imbue(std::locale::classic());
        double v = 0;
        if (is >> v && is.peek() == std::char_traits<char>::eof() && std::isfinite(v)) return v;
    }
    malformed(std::string(what) + " must be a number, got '" + w.text + "'");
}

std::string fmt(double v) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os << v;
    return os.str();
}

std::string quote(const std::string& s) { return "\"" + s + "\""; }

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Edit distance, for suggesting names close to a mistyped one.
std::size_t distance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

std::string joinList(const std::vector<std::string>& items, std::size_t cap = 20) {
    std::string out;
    for (std::size_t i = 0; i < items.size() && i < cap; ++i) {
        if (i) out += ", ";
        out += items[i];
    }
    if (items.size() > cap) out += ", ... (" + std::to_string(items.size() - cap) + " more)";
    return out;
}

// Whether an actual value matches a script word: texts compare as written, other values
// by type and value, numbers with a little slack for results of arithmetic.
bool matches(const rt::Value& actual, const Word& w) {
    if (actual.isText()) return actual.asText() == w.text;
    if (w.quoted) return actual.toString() == w.text;
    rt::Value expected = rt::parseValueWord(w.text);
    if (actual.isNumber() && expected.isNumber() && (actual.isDouble() || expected.isDouble())) {
        double a = actual.asNumber(), b = expected.asNumber();
        return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
    }
    return actual == expected;
}

std::string show(const rt::Value& v) { return v.isText() ? quote(v.asText()) : v.toString(); }

// The result of checking an expectation now.
struct Check {
    bool ok = false;
    std::string got;
};

struct Expectation {
    std::string what;  // as written after "expected"
    std::function<Check()> check;
};

// A PATH resolved against the tree as it stands.
struct Resolution {
    rt::Clip* clip = nullptr;
    bool ambiguous = false;
    std::string error;
};

class Runner {
public:
    Runner(HeadlessApp& app, std::ostream& out, std::ostream& err)
        : app_(app), player_(app.player()), out_(out), err_(err) {}

    int run(std::istream& in) {
        std::string line;
        int number = 0;
        while (!app_.appService().exitRequested() && std::getline(in, line)) {
            ++number;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            try {
                Args words = splitLine(line);
                if (words.empty()) continue;
                execute(words);
            } catch (const Failure& f) {
                err_ << "line " << number << ": " << f.message << "\n";
                err_.flush();
                return f.code;
            }
        }
        return 0;
    }

private:
    struct Command {
        const char* name;
        std::size_t minArgs, maxArgs;
        const char* usage;
        void (Runner::*fn)(const Args&);
    };
    static const std::vector<Command> kCommands;

    void execute(const Args& words) {
        const Word& head = words.front();
        Args args(words.begin() + 1, words.end());
        for (const Command& c : kCommands) {
            if (head.quoted || head.text != c.name) continue;
            if (args.size() < c.minArgs || args.size() > c.maxArgs) malformed(std::string("usage: ") + c.usage);
            (this->*c.fn)(args);
            return;
        }
        malformed("unknown command '" + head.text + "'");
    }

    // ---------------------------------------------------------------- paths

    // The descendants of `from` named `name` at the fewest levels below it.
    static std::vector<rt::Clip*> nearest(const rt::Clip* from, const std::string& name) {
        std::vector<const rt::Clip*> level{from};
        while (!level.empty()) {
            std::vector<const rt::Clip*> next;
            std::vector<rt::Clip*> found;
            for (const rt::Clip* c : level) {
                for (const auto& child : c->children()) {
                    if (child->name() == name) found.push_back(child.get());
                    next.push_back(child.get());
                }
            }
            if (!found.empty()) return found;
            level = std::move(next);
        }
        return {};
    }

    // Names below `from` that look like `name` (containing it, contained in it or a typo
    // away, nearest first), else the names of its children.
    static std::vector<std::string> candidates(const rt::Clip* from, const std::string& name) {
        std::vector<std::string> similar, children;
        std::string key = lower(name);
        std::vector<const rt::Clip*> level{from};
        while (!level.empty()) {
            std::vector<const rt::Clip*> next;
            for (const rt::Clip* c : level) {
                for (const auto& child : c->children()) {
                    const std::string& n = child->name();
                    std::string l = lower(n);
                    bool alike = !n.empty() && (l.find(key) != std::string::npos || key.find(l) != std::string::npos ||
                                                distance(l, key) <= (key.size() < 4 ? 1 : std::max<std::size_t>(2, key.size() / 3)));
                    if (alike && std::find(similar.begin(), similar.end(), n) == similar.end()) similar.push_back(n);
                    if (c == from) children.push_back(n.empty() ? "(unnamed)" : n);
                    next.push_back(child.get());
                }
            }
            level = std::move(next);
        }
        return similar.empty() ? children : similar;
    }

    static std::string relativePath(const rt::Clip* from, const rt::Clip* c) {
        std::vector<std::string> names;
        for (const rt::Clip* p = c; p && p != from; p = p->parent()) names.push_back(p->name().empty() ? "(unnamed)" : p->name());
        std::string out;
        for (auto it = names.rbegin(); it != names.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
        return out;
    }

    Resolution resolve(const std::string& path) const {
        Resolution r;
        std::vector<std::string> steps;
        std::size_t start = 0;
        while (true) {
            std::size_t slash = path.find('/', start);
            steps.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        for (auto& s : steps) {
            if (s.empty()) {
                r.error = "bad path " + quote(path) + " (an empty name between slashes)";
                return r;
            }
        }
        rt::Clip* at = &player_.stage();
        std::string where = "on the stage";
        std::size_t i = 0;
        if (steps[0] == "shell") {
            at = player_.root();
            where = "under shell";
            if (!at) {
                r.error = "there is no root clip";
                return r;
            }
            i = 1;
        } else if (steps[0] == "game") {
            at = player_.anchor("game");
            where = "under game";
            if (!at) {
                r.error = "no game is held";
                return r;
            }
            i = 1;
        }
        for (; i < steps.size(); ++i) {
            auto found = nearest(at, steps[i]);
            if (found.empty()) {
                auto names = candidates(at, steps[i]);
                r.error = "no clip " + quote(steps[i]) + " " + where +
                          (names.empty() ? " (nothing is there)" : " (candidates: " + joinList(names) + ")");
                return r;
            }
            if (found.size() > 1) {
                std::vector<std::string> paths;
                for (auto* c : found) paths.push_back(relativePath(at, c));
                r.ambiguous = true;
                r.error = quote(steps[i]) + " is ambiguous " + where + " (candidates: " + joinList(paths) + ")";
                return r;
            }
            at = found.front();
            where = "under " + (at == player_.root() ? std::string("shell") : relativePath(&player_.stage(), at));
        }
        r.clip = at;
        return r;
    }

    rt::Clip& need(const std::string& path) const {
        Resolution r = resolve(path);
        if (!r.clip) fail(r.error);
        return *r.clip;
    }

    // ---------------------------------------------------------------- fields

    struct FieldRead {
        std::optional<rt::Value> value;
        std::string error;
    };

    static std::optional<rt::Value> builtIn(const rt::Clip& c, const std::string& name) {
        if (name == "x") return rt::Value(c.x);
        if (name == "y") return rt::Value(c.y);
        if (name == "scaleX") return rt::Value(c.scaleX);
        if (name == "scaleY") return rt::Value(c.scaleY);
        if (name == "rotation") return rt::Value(c.rotation);
        if (name == "alpha") return rt::Value(c.alpha);
        if (name == "visible") return rt::Value(c.visible);
        if (name == "mouseEnabled") return rt::Value(c.mouseEnabled);
        if (name == "mouseChildren") return rt::Value(c.mouseChildren);
        if (name == "buttonMode") return rt::Value(c.buttonMode);
        if (name == "tabEnabled") return rt::Value(c.tabEnabled);
        if (name == "currentFrame") return rt::Value(c.currentFrame());
        if (name == "totalFrames") return rt::Value(c.totalFrames());
        if (name == "playing") return rt::Value(c.isPlaying());
        if (name == "numChildren") return rt::Value(c.numChildren());
        return std::nullopt;
    }

    // A FIELD: `source.name` for a named field source (shell, game, MyVar, MyVar1 ...), else
    // `PATH.name` for a field of a clip's own table (or its position, scale, alpha ...).
    FieldRead readField(const std::string& desc) const {
        FieldRead r;
        std::size_t dot = desc.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 >= desc.size()) {
            r.error = "bad field " + quote(desc) + " (write SOURCE.NAME, e.g. shell.score)";
            return r;
        }
        std::string source = desc.substr(0, dot);
        auto sources = player_.fieldSourceNames();
        if (std::find(sources.begin(), sources.end(), source) != sources.end()) {
            std::string name = desc.substr(dot + 1);
            rt::FieldMap* map = player_.fieldSource(source);
            if (!map) {
                r.error = source == "game" ? "no game is held" : source + " has no fields now";
                return r;
            }
            r.value = map->get(name);
            if (!r.value) r.error = "no field " + quote(name) + " in " + source + " (fields: " + joinList(map->names(), 40) + ")";
            return r;
        }
        std::size_t last = desc.rfind('.');
        std::string path = desc.substr(0, last), name = desc.substr(last + 1);
        Resolution res = resolve(path);
        if (!res.clip) {
            r.error = res.error;
            if (path.find('/') == std::string::npos && !sources.empty())
                r.error += "; field sources: " + joinList(sources);
            return r;
        }
        r.value = res.clip->fields().get(name);
        if (!r.value) r.value = builtIn(*res.clip, name);
        if (!r.value)
            r.error = "no field " + quote(name) + " in " + path + " (fields: " + joinList(res.clip->fields().names(), 40) + ")";
        return r;
    }

    // ---------------------------------------------------------------- expectations

    static bool shown(const rt::Clip& c, std::string* why) {
        for (const rt::Clip* p = &c; p; p = p->parent()) {
            if (!p->visible) {
                if (why) *why = p == &c ? "hidden" : "hidden (its ancestor " + quote(p->name()) + " is hidden)";
                return false;
            }
        }
        if (!c.onStage()) {
            if (why) *why = "hidden (not on the stage)";
            return false;
        }
        return true;
    }

    Expectation pathExpectation(const std::string& path, const std::string& property, const Word* value) const {
        Expectation e;
        e.what = path + " " + property + (value ? " " + (value->quoted ? quote(value->text) : value->text) : "");
        if (property == "exists" || property == "absent") {
            bool wantExists = property == "exists";
            e.check = [this, path, wantExists] {
                Resolution r = resolve(path);
                if (wantExists) return r.clip ? Check{true, ""} : Check{false, r.error};
                if (r.clip) return Check{false, "it exists (" + r.clip->className() + ")"};
                if (r.ambiguous) return Check{false, r.error};
                return Check{true, ""};
            };
            return e;
        }
        if (property == "visible" || property == "hidden") {
            bool wantShown = property == "visible";
            e.check = [this, path, wantShown] {
                Resolution r = resolve(path);
                if (!r.clip) return Check{false, r.error};
                std::string why;
                bool isShown = shown(*r.clip, &why);
                return Check{isShown == wantShown, isShown ? "visible" : why};
            };
            return e;
        }
        Word v = *value;
        if (property == "frame") {
            std::int64_t frame = parseWhole(v, "a frame");
            e.check = [this, path, frame] {
                Resolution r = resolve(path);
                if (!r.clip) return Check{false, r.error};
                return Check{r.clip->currentFrame() == frame, "frame " + std::to_string(r.clip->currentFrame())};
            };
        } else if (property == "label") {
            e.check = [this, path, v] {
                Resolution r = resolve(path);
                if (!r.clip) return Check{false, r.error};
                std::string label = r.clip->currentLabel();
                return Check{label == v.text, label.empty() ? "no label (frame " + std::to_string(r.clip->currentFrame()) + ")"
                                                            : "label " + quote(label)};
            };
        } else if (property == "text") {
            e.check = [this, path, v] {
                Resolution r = resolve(path);
                if (!r.clip) return Check{false, r.error};
                std::string text;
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

    Expectation fieldExpectation(const std::string& desc, const Word& value) const {
        Expectation e;
        e.what = desc + " " + (value.quoted ? quote(value.text) : value.text);
        e.check = [this, desc, value] {
            FieldRead f = readField(desc);
            if (!f.value) return Check{false, f.error};
            return Check{matches(*f.value, value), show(*f.value)};
        };
        return e;
    }

    // The store as saved: its file when the stores live on disk (what a restarted app would
    // read), else the store in memory. `record` is empty for a store never saved.
    bool savedRecord(const std::string& name, rt::Record& record, std::string& error) const {
        record.clear();
        rt::FileStoreService& stores = app_.stores();
        // A name the store service refuses lives in memory only; it must never become a path.
        if (stores.dir().empty() || !rt::FileStoreService::validName(name)) {
            rt::Store& s = stores.open(name);
            for (auto& k : s.keys())
                if (auto v = s.get(k)) record.emplace_back(k, *v);
            return true;
        }
        std::filesystem::path file = stores.dir() / (name + ".store");
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) return true;
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) {
            error = "an unreadable store file " + file.string();
            return false;
        }
        auto parsed = rt::recordFromJson(text.str());
        if (!parsed) {
            error = "a damaged store file " + file.string();
            return false;
        }
        record = std::move(*parsed);
        return true;
    }

    std::optional<rt::Value> unsaved(const std::string& name, const std::string& key) const {
        if (app_.stores().dir().empty()) return std::nullopt;
        return app_.stores().open(name).get(key);
    }

    Expectation storeExpectation(const Args& a) const {
        Expectation e;
        std::string name = a[1].text;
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
        e.what = "store " + name + " " + key + " " + (value.quoted ? quote(value.text) : value.text);
        e.check = [this, name, key, value] {
            rt::Record rec;
            std::string error;
            if (!savedRecord(name, rec, error)) return Check{false, error};
            auto it = std::find_if(rec.begin(), rec.end(), [&](auto& kv) { return kv.first == key; });
            std::string memory;
            if (auto v = unsaved(name, key); v && (it == rec.end() || !(*v == it->second)))
                memory = " (unsaved in memory: " + show(*v) + ")";
            if (it == rec.end()) return Check{false, "no saved key " + quote(key) + memory};
            return Check{matches(it->second, value), show(it->second) + memory};
        };
        return e;
    }

    Expectation parseExpectation(const Args& a) const {
        auto word = [&](std::size_t i) -> const std::string& { return a[i].text; };
        auto bare = [&](std::size_t i, const char* w) { return a.size() > i && !a[i].quoted && a[i].text == w; };
        if (bare(0, "store") && a.size() >= 3) return storeExpectation(a);
        if (bare(0, "link") && a.size() == 2) {
            std::string url = word(1);
            return {"link " + url, [this, url] {
                        auto& links = app_.browser().links();
                        bool ok = std::find(links.begin(), links.end(), url) != links.end();
                        return Check{ok, links.empty() ? "no link opened" : "links " + joinList(links)};
                    }};
        }
        if (bare(0, "sound") && a.size() == 3) {
            std::string name = word(1), state = word(2);
            if (state != "played" && state != "playing" && state != "stopped")
                malformed("usage: expect sound NAME played|playing|stopped");
            return {"sound " + name + " " + state, [this, name, state] {
                        auto& s = app_.sound();
                        bool playing = s.nowPlaying(name), played = s.everPlayed(name);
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
        if (a.size() == 2 && !a[0].quoted && a[0].text.find('.') != std::string::npos) return fieldExpectation(word(0), a[1]);
        if (a.size() == 2 && (bare(1, "visible") || bare(1, "hidden") || bare(1, "exists") || bare(1, "absent")))
            return pathExpectation(word(0), word(1), nullptr);
        if (a.size() == 3 && (bare(1, "frame") || bare(1, "label") || bare(1, "text")))
            return pathExpectation(word(0), word(1), &a[2]);
        malformed(
            "usage: expect PATH frame N | PATH label L | PATH visible|hidden|exists|absent | PATH text T | "
            "FIELD VALUE | store NAME KEY VALUE | store NAME empty | link URL | sound NAME played|playing|stopped | "
            "trace TEXT");
    }

    // ---------------------------------------------------------------- pointer

    static constexpr int kMoveSteps = 4;

    // Moves the pointer in a few steps one frame apart, keeping the button as it is.
    void moveTo(rt::Point to) {
        rt::Point from = player_.pointer();
        if (from.x == to.x && from.y == to.y) {
            player_.pointerMove(to.x, to.y);
            return;
        }
        for (int i = 1; i <= kMoveSteps; ++i) {
            double t = static_cast<double>(i) / kMoveSteps;
            player_.pointerMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            if (i < kMoveSteps) player_.advanceFrames(1);
        }
    }

    // The centre of the clip's visible bounds: the part of its drawing on the stage.
    rt::Point centreOf(const std::string& path) const {
        rt::Clip& c = need(path);
        rt::Rect b = c.bounds(nullptr);
        const auto& cfg = player_.config();
        double l = std::max(b.x, 0.0), t = std::max(b.y, 0.0);
        double r = std::min(b.right(), cfg.stageWidth), bt = std::min(b.bottom(), cfg.stageHeight);
        if (r > l && bt > t) return {(l + r) / 2, (t + bt) / 2};
        return b.centre();
    }

    rt::Point pointArgs(const Args& a) const { return {parseNumber(a[0], "X"), parseNumber(a[1], "Y")}; }

    // ---------------------------------------------------------------- commands

    void cmdWait(const Args& a) { player_.advance(parseWhole(a[0], "MS")); }
    void cmdFrames(const Args& a) { player_.advanceFrames(static_cast<int>(std::min<std::int64_t>(parseWhole(a[0], "N"), 1 << 30))); }

    void cmdWaitfor(const Args& a) {
        const std::string& target = a[0].text;
        const std::string& property = a[1].text;
        std::int64_t limit = a.size() > 3 ? parseWhole(a[3], "MS") : 60000;
        Expectation e;
        auto boolean = [&](const Word& w) {
            if (w.quoted || (w.text != "true" && w.text != "false")) malformed("waitfor " + property + " takes true or false");
            return w.text == "true";
        };
        if (property == "frame" || property == "label" || property == "text") {
            e = pathExpectation(target, property, &a[2]);
        } else if (property == "visible" || property == "hidden") {
            bool on = boolean(a[2]);
            e = pathExpectation(target, (property == "visible") == on ? "visible" : "hidden", nullptr);
        } else if (property == "exists" || property == "absent") {
            bool on = boolean(a[2]);
            e = pathExpectation(target, (property == "exists") == on ? "exists" : "absent", nullptr);
        } else {
            e = fieldExpectation(target + "." + property, a[2]);
        }
        std::int64_t start = player_.now();
        while (true) {
            Check c = e.check();
            if (c.ok) return;
            bool exited = app_.appService().exitRequested();
            if (player_.now() - start >= limit || exited)
                fail("expected " + e.what + " within " + std::to_string(limit) + " ms, got " + c.got +
                     (exited ? " (the app asked to exit)" : ""));
            player_.advanceFrames(1);
        }
    }

    void cmdExpect(const Args& a) {
        Expectation e = parseExpectation(a);
        Check c = e.check();
        if (!c.ok) fail("expected " + e.what + ", got " + c.got);
    }

    void cmdTap(const Args& a) {
        moveTo(centreOf(a[0].text));
        rt::Point p = player_.pointer();
        player_.pointerDown(p.x, p.y);
        player_.pointerUp(p.x, p.y);
    }
    void cmdPress(const Args& a) {
        moveTo(centreOf(a[0].text));
        player_.pointerDown(player_.pointer().x, player_.pointer().y);
    }
    void cmdRelease(const Args& a) {
        moveTo(centreOf(a[0].text));
        player_.pointerUp(player_.pointer().x, player_.pointer().y);
    }
    void cmdMoveTo(const Args& a) {
        if (a.size() == 2) {
            moveTo(pointArgs(a));
        } else {
            moveTo(centreOf(a[0].text));
        }
    }
    void cmdDrag(const Args& a) {
        moveTo(centreOf(a[0].text));
        player_.pointerDown(player_.pointer().x, player_.pointer().y);
        moveTo(centreOf(a[1].text));
        player_.pointerUp(player_.pointer().x, player_.pointer().y);
    }
    void cmdTapAt(const Args& a) {
        rt::Point p = pointArgs(a);
        moveTo(p);
        player_.pointerDown(p.x, p.y);
        player_.pointerUp(p.x, p.y);
    }
    void cmdPressAt(const Args& a) {
        rt::Point p = pointArgs(a);
        moveTo(p);
        player_.pointerDown(p.x, p.y);
    }
    void cmdReleaseAt(const Args& a) {
        rt::Point p = pointArgs(a);
        moveTo(p);
        player_.pointerUp(p.x, p.y);
    }
    void cmdKey(const Args& a) { app_.appService().deliverKey(a[0].text); }

    void cmdDeactivate(const Args&) {
        app_.appService().deactivated.emit();
        player_.deactivateStage();
    }
    void cmdActivate(const Args&) {
        app_.appService().activated.emit();
        player_.activateStage();
    }
    void cmdNetwork(const Args& a) {
        if (a[0].quoted || (a[0].text != "on" && a[0].text != "off")) malformed("usage: network on|off");
        app_.network().setOnline(a[0].text == "on");
    }
    void cmdAdverts(const Args& a) {
        const std::string& m = a[0].text;
        rt::AdMode mode;
        if (m == "fill") mode = rt::AdMode::Fill;
        else if (m == "nofill") mode = rt::AdMode::NoFill;
        else if (m == "fail") mode = rt::AdMode::Fail;
        else malformed("usage: adverts fill|nofill|fail");
        app_.banner().setMode(mode);
        app_.video().setMode(mode);
    }
    void cmdAdvert(const Args& a) {
        if (a[0].quoted || a[0].text != "close") malformed("usage: advert close");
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

    void cmdPrint(const Args& a) {
        FieldRead f = readField(a[0].text);
        if (!f.value) fail("print " + a[0].text + ": " + f.error);
        out_ << a[0].text << " = " << show(*f.value) << "\n";
    }

    void dumpClip(const rt::Clip& c, int depth) {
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
        if (c.buttonMode && c.useHandCursor) line += " hand";
        if (!c.tabEnabled) line += " tab-off";
        if (c.glow) line += " glow";
        if (auto* tf = dynamic_cast<const rt::TextField*>(&c)) line += " text " + quote(tf->text);
        out_ << line << "\n";
        for (const auto& child : c.children()) dumpClip(*child, depth + 1);
    }

    void cmdDump(const Args& a) {
        if (a.empty()) {
            dumpClip(player_.stage(), 0);
        } else {
            dumpClip(need(a[0].text), 0);
        }
    }

    void cmdShot(const Args& a) {
        const std::string& path = a[0].text;
        if (!app_.shotHandler) fail("shot: this build has no screenshot renderer (the render module is not built)");
        std::string error;
        if (!app_.shotHandler(player_, path, error)) fail("shot " + path + " failed: " + error);
    }

    HeadlessApp& app_;
    rt::Player& player_;
    std::ostream& out_;
    std::ostream& err_;
};

const std::vector<Runner::Command> Runner::kCommands = {
    {"wait", 1, 1, "wait MS", &Runner::cmdWait},
    {"frames", 1, 1, "frames N", &Runner::cmdFrames},
    {"waitfor", 3, 4, "waitfor TARGET PROPERTY VALUE [MS]", &Runner::cmdWaitfor},
    {"expect", 2, 4, "expect ...", &Runner::cmdExpect},
    {"tap", 1, 1, "tap PATH", &Runner::cmdTap},
    {"press", 1, 1, "press PATH", &Runner::cmdPress},
    {"release", 1, 1, "release PATH", &Runner::cmdRelease},
    {"move-to", 1, 2, "move-to PATH | move-to X Y", &Runner::cmdMoveTo},
    {"drag", 2, 2, "drag PATH PATH", &Runner::cmdDrag},
    {"tap-at", 2, 2, "tap-at X Y", &Runner::cmdTapAt},
    {"press-at", 2, 2, "press-at X Y", &Runner::cmdPressAt},
    {"release-at", 2, 2, "release-at X Y", &Runner::cmdReleaseAt},
    {"key", 1, 1, "key NAME", &Runner::cmdKey},
    {"deactivate", 0, 0, "deactivate", &Runner::cmdDeactivate},
    {"activate", 0, 0, "activate", &Runner::cmdActivate},
    {"network", 1, 1, "network on|off", &Runner::cmdNetwork},
    {"adverts", 1, 1, "adverts fill|nofill|fail", &Runner::cmdAdverts},
    {"advert", 1, 1, "advert close", &Runner::cmdAdvert},
    {"print", 1, 1, "print FIELD", &Runner::cmdPrint},
    {"dump", 0, 1, "dump [PATH]", &Runner::cmdDump},
    {"shot", 1, 1, "shot FILE.png", &Runner::cmdShot},
};

}  // namespace

int runScript(std::istream& script, HeadlessApp& app, std::ostream& out, std::ostream& err) {
    Runner runner(app, out, err);
    return runner.run(script);
}

int runScript(const std::string& script, HeadlessApp& app, std::ostream& out, std::ostream& err) {
    std::istringstream in(script);
    return runScript(in, app, out, err);
}

}  // namespace app
