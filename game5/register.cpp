#include "game5/register.h"

#include "game5/Game5Content.h"
#include "game5/Game5Tables.h"
#include "game5/NHouseMc5.h"
#include "template/document/DocumentClasses.h"

namespace game5 {

void registerClasses(rt::Registry& registry) {
    tpl::registerTemplateClasses(registry);
    registerSpotClasses(registry);
    registerViewClasses(registry);
    rt::Timeline timeline = tpl::documentTimeline(config());
    addDocumentPlacements(timeline);
    tpl::registerGame<NHouseMc5>(registry, "NHouseMc5", config(), std::move(timeline));
    // The loop of the run, and the effects of a button and of a take.
    registry.addSound("gameSound", rt::SoundDef{.durationMs = 60000, .pitchHz = 262, .music = true});
    registry.addSound("Button", rt::SoundDef{});
    registry.addSound("obj", rt::SoundDef{.pitchHz = 660});
}

}  // namespace game5
