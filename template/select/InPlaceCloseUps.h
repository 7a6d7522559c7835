// The bookkeeping of close-ups opened in place. A hotspot clip of a room view (the view's
// container holds it, named by the config's prefix and its number) shows its close-up in its
// own open state on top of the container's other children; closing sends it back to its
// closed state and to the place it held among them. The game's fields (document or globals,
// by name) record which close-up is open, so that entering its view again, or continuing a
// saved game, opens it again. While one is open the game's arrows stay hidden: every change
// of the open close-up calls the game's arrow refresh.
//
// A clip drawn as a control is not drawn as one while it shows its close-up (an open close-up
// is no faded button); closing gives it its control look back.
//
// The numbers stored on a hotspot clip (its index `ind`) go into the clip's own field table,
// where the runner and the game read them by name.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/clip.h"
#include "template/select/SelectConfig.h"

namespace tpl {

class DocumentGame;

class InPlaceCloseUps {
public:
    // `game` and `params` must outlive this object; `arrowsChanged` runs after every change.
    InPlaceCloseUps(DocumentGame& game, const CloseUpParams& params, std::function<void()> arrowsChanged = {});

    // Stores the clip's current index among its container's children as its `ind`.
    static void recordIndex(rt::Clip& clip);
    // Opens `clip`, hotspot `number`: it goes on top of its container and shows its open state
    // (its script runs), and the fields record it open in the view shown. A clip whose script
    // leaves the open state at once (a solved puzzle landing on its finished look) is not an
    // open close-up: the record says none is open.
    void open(rt::Clip& clip, int number);
    // Entering a view whose container holds hotspots first..last: the close-up recorded open,
    // when it is one of them, opens again (its index kept as `ind`, on top, in its open state),
    // except hotspots `never` names; otherwise the record says none is open. Returns the clip
    // opened again, or null.
    rt::Clip* reopen(rt::Clip& container, int first, int last, const std::function<bool(int)>& never = {});
    // Closes the open close-up: the fields say none is open, the clip goes back to its closed
    // state and to its index `ind`. Nothing when none is open.
    void close();
    // After a record was read over a view already shown (the second read of a continue): the
    // record's close-up state gives way to what the view shows, the close-up it opened again
    // (in its open state) or none.
    void settle();
    // The close-up ended by itself (a finishing animation): no longer open; the clip stays.
    void ended();
    // Leaving the view: no clip is the current one, the number is cleared.
    void leave();

    rt::Clip* current() const { return current_.lock().get(); }
    void setCurrent(rt::Clip* clip);
    bool isOpen() const;
    int number() const;
    const CloseUpParams& params() const { return params_; }

    // A whole number kept in a clip's field table under `field` (added on first use).
    static void setNumber(rt::Clip& clip, const std::string& field, int value);
    static int numberOf(const rt::Clip& clip, const std::string& field, int fallback = 0);

private:
    void setOpen(bool open, int number);
    // The clip shows its close-up (see CloseUpParams::openUntilClosed).
    bool showsOpen(const rt::Clip& clip) const;
    void take(rt::Clip& clip, int number);
    void landed(rt::Clip& clip);

    DocumentGame& game_;
    const CloseUpParams& params_;
    std::function<void()> arrowsChanged_;
    std::weak_ptr<rt::Clip> current_;
    int currentNumber_ = 0;
    bool wasControl_ = false;
};

}  // namespace tpl
