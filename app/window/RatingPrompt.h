// The store rating prompt on the desktop: a simulated prompt drawn over the stage as a
// placeholder dialog with its three answers and a close button. It counts the reported
// launches in the local store "ratingprompt" and shows itself at the launch that reaches
// the prompt's second launch condition (0 or 1: every launch), until the player rates or
// declines for good; "later" (or the close button) starts the count again.
#pragma once

#include <optional>

#include "runtime/look.h"
#include "runtime/services.h"
#include "runtime/trace.h"

namespace app {

class RatingPrompt : public rt::RatingService {
public:
    enum class Answer { Rate, Later, Never };

    RatingPrompt(rt::BrowserService& browser, rt::StoreService& stores, rt::Trace& trace);
    bool supported() const override { return true; }
    void create(const rt::RatingPromptConfig& config) override;
    void reportLaunch() override;
    void openRatingPage() override;
    std::string version() const override { return "desktop-sim-1.0"; }

    bool showing() const { return showing_; }
    void answer(Answer a);
    // The dialog in stage units, for a stage of `width` x `height`.
    rt::Look look(double width, double height) const;
    // The answer whose button is at the stage point (the close button answers "later").
    std::optional<Answer> buttonAt(rt::Point p, double width, double height) const;

private:
    struct Layout {
        rt::Rect panel, close, rate, later, never;
    };
    static Layout layout(double width, double height);

    rt::BrowserService& browser_;
    rt::StoreService& stores_;
    rt::Trace& trace_;
    rt::RatingPromptConfig config_;
    bool created_ = false;
    bool showing_ = false;
};

}  // namespace app
