/*
 * Sets up the home confirmation: frame 1 styles the question field and arms the two answers, which
 * hand over to Ads.
 */
#include "shell/Symbol52_37.h"

#include "runtime/button.h"
#include "shell/Ads.h"

namespace shell {

void Symbol52_37::frameScript(int frame) {
    if (frame != 1) return;
    stop();
    if (auto* q = dynamic_cast<rt::TextField*>(child("question"))) {
        q->size = 22;
        q->colour = 0xFF202040;
        q->width = 500;
        q->height = 50;
    }
    // The text is styled before this lookup, so the question looks right even when no Ads is
    // found.
    auto* ads = Ads::of(*this);
    if (!ads) return;
    rt::ButtonOptions mine{.keepTab = true, .owner = this};
    rt::armButton(child("hmeyes_Btn"), rt::Event::Click, "Ads.hmeyes_Fun", [ads](const rt::PointerEvent&) { ads->hmeyes_Fun(); },
                  mine);
    rt::armButton(child("hmeno_Btn"), rt::Event::Click, "Ads.hmeno_Fun", [ads](const rt::PointerEvent&) { ads->hmeno_Fun(); },
                  mine);
}

// Changes the words only; showing the dialog is left to the caller.
void Symbol52_37::ask(bool saves) {
    if (auto* q = dynamic_cast<rt::TextField*>(child("question"))) q->text = saves ? kSaves : kNothingSaved;
}

}  // namespace shell
