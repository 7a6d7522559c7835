/*
 * Finds clips by path and reads fields from the live clip tree. resolve takes one step at a time,
 * searching below the clip that the step before it found, and stops with an error listing
 * candidates when a step matches nothing or several clips. readField first tries the part before
 * the first dot as a field source, then falls back on a clip path. Nothing is cached, so each call
 * reflects the tree as it stands. Failures come back as text, except from need, which throws.
 */
#include "app/runner/paths.h"

#include <algorithm>
#include <vector>

#include "app/runner/lexer.h"

namespace app::script {

namespace {

// Edit distance, for suggesting names close to a mistyped one.
std::size_t distance(const std::string& a, const std::string& b) {
    // A single row of the edit table, updated in place: after round i, row[j] is the distance
    // between the first i characters of `a` and the first j of `b`.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is the diagonal neighbour of the next column, so it must be saved
            // before it is overwritten.
            std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

// The descendants of `from` named `name` at the fewest levels below it.
std::vector<rt::Clip*> nearest(const rt::Clip* from, const std::string& name) {
    std::vector<const rt::Clip*> level{from};
    while (!level.empty()) {
        std::vector<const rt::Clip*> next;
        std::vector<rt::Clip*> found;
        // The whole level is searched before stopping, so clips of the same name at equal depth
        // are all returned, while a deeper one is ignored. `from` itself is never a match.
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
std::vector<std::string> candidates(const rt::Clip* from, const std::string& name) {
    std::vector<std::string> similar, children;
    std::string key = lower(name);
    std::vector<const rt::Clip*> level{from};
    while (!level.empty()) {
        std::vector<const rt::Clip*> next;
        for (const rt::Clip* c : level) {
            for (const auto& child : c->children()) {
                const std::string& n = child->name();
                std::string l = lower(n);
                // Unnamed clips are left out because an empty name is contained in every key. The
                // allowed distance grows with the key: 1 edit below 4 characters, 2 from 4 to 8, 3
                // from 9.
                bool alike = !n.empty() && (l.find(key) != std::string::npos || key.find(l) != std::string::npos ||
                                            distance(l, key) <= (key.size() < 4 ? 1 : std::max<std::size_t>(2, key.size() / 3)));
                // Going level by level puts nearer names first, and a name used by several clips
                // is listed once.
                if (alike && std::find(similar.begin(), similar.end(), n) == similar.end()) similar.push_back(n);
                if (c == from) children.push_back(n.empty() ? "(unnamed)" : n);
                next.push_back(child.get());
            }
        }
        level = std::move(next);
    }
    return similar.empty() ? children : similar;
}

// Names are gathered from the clip upwards and then reversed. `from` is left out, so a clip ok
// inside menu inside `from` gives menu/ok.
std::string relativePath(const rt::Clip* from, const rt::Clip* c) {
    std::vector<std::string> names;
    for (const rt::Clip* p = c; p && p != from; p = p->parent()) names.push_back(p->name().empty() ? "(unnamed)" : p->name());
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
    return out;
}

std::optional<rt::Value> builtIn(const rt::Clip& c, const std::string& name) {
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

}  // namespace

Resolution ClipPaths::resolve(const std::string& path) const {
    Resolution r;
    std::vector<std::string> steps;
    std::size_t start = 0;
    // Even an empty path gives one (empty) step, so steps[0] exists below, and a//b gives an empty
    // step that is refused.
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
    // The two keywords count only as the first step; in a/shell the second step looks for a clip
    // named shell.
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
        // Each step commits to its nearest match without going back: a/b fails when the nearest a
        // has no b below it, even if a deeper a has one.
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
            // The flag lets a caller tell several matches from none, since clip is null in both
            // cases.
            r.ambiguous = true;
            r.error = quote(steps[i]) + " is ambiguous " + where + " (candidates: " + joinList(paths) + ")";
            return r;
        }
        // The search goes on from this clip, and `where` is renewed to match it for the next
        // step's messages.
        at = found.front();
        where = "under " + (at == player_.root() ? std::string("shell") : relativePath(&player_.stage(), at));
    }
    // A path that is just `shell` or `game` skips the loop and gives the starting clip itself.
    r.clip = at;
    return r;
}

rt::Clip& ClipPaths::need(const std::string& path) const {
    Resolution r = resolve(path);
    if (!r.clip) fail(r.error);
    return *r.clip;
}

FieldRead ClipPaths::readField(const std::string& desc) const {
    FieldRead r;
    std::size_t dot = desc.find('.');
    // Both sides of the dot must have text, so score, .score and shell. are all refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 >= desc.size()) {
        r.error = "bad field " + quote(desc) + " (write SOURCE.NAME, e.g. shell.score)";
        return r;
    }
    std::string source = desc.substr(0, dot);
    auto sources = player_.fieldSourceNames();
    // A source wins over a clip of the same name. Its field name is all that follows the first
    // dot, so game.a.b reads a.b from game.
    if (std::find(sources.begin(), sources.end(), source) != sources.end()) {
        std::string name = desc.substr(dot + 1);
        rt::FieldMap* map = player_.fieldSource(source);
        // A listed source may have no fields to offer at the moment, which is not the same as an
        // unknown name.
        if (!map) {
            r.error = source == "game" ? "no game is held" : source + " has no fields now";
            return r;
        }
        r.value = map->get(name);
        if (!r.value) r.error = "no field " + quote(name) + " in " + source + " (fields: " + joinList(map->names(), 40) + ")";
        return r;
    }
    // For clips the last dot divides path and field, so a.b.x reads x from the clip a.b.
    std::size_t last = desc.rfind('.');
    std::string path = desc.substr(0, last), name = desc.substr(last + 1);
    Resolution res = resolve(path);
    if (!res.clip) {
        r.error = res.error;
        // A single name without slashes may be a mistyped source, so the sources are offered as
        // well.
        if (path.find('/') == std::string::npos && !sources.empty()) r.error += "; field sources: " + joinList(sources);
        return r;
    }
    r.value = res.clip->fields().get(name);
    // The clip's own fields come first, so a field named x hides the built-in x.
    if (!r.value) r.value = builtIn(*res.clip, name);
    if (!r.value) r.error = "no field " + quote(name) + " in " + path + " (fields: " + joinList(res.clip->fields().names(), 40) + ")";
    return r;
}

}  // namespace app::script
