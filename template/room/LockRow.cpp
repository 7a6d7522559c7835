/*
 * Expands each lock into the separate tables of a room config: hotspots, miniatures, frame titles
 * and back arrows.
 */
#include "template/room/LockRow.h"

namespace tpl {

HotspotRow hotspotOf(const LockRow& lock) {
    HotspotRow h;
    h.name = lock.hotspot;
    h.view = lock.view;
    h.opens = lock.closeUp;
    h.inertWhenAll = lock.inertWhenAll;
    h.neverArmed = lock.neverArmed;
    h.caption = lock.caption.empty() ? lock.title : lock.caption;
    h.area = lock.area;
    return h;
}

void addLocks(RoomConfig& config, const std::vector<LockRow>& locks) {
    std::vector<HotspotRow> added;
    for (const auto& lock : locks) {
        added.push_back(hotspotOf(lock));
        for (const auto& twin : lock.twins) config.miniatures.emplace_back(twin.name, lock.hotspot);
        if (lock.closeUp.empty() || lock.title.empty()) continue;
        // Just empty titles are filled, so one already present, or given by an earlier lock,
        // stays.
        for (auto& row : config.frameRows)
            if (row.label == lock.closeUp && row.title.empty()) row.title = lock.title;
    }
    // Two locks opening one close-up yield one arrow, to the first one's view.
    for (auto& back : backArrows(added)) config.arrows.push_back(std::move(back));
    config.hotspots.insert(config.hotspots.end(), added.begin(), added.end());
}

}  // namespace tpl
