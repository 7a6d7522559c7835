// Placeholder content until the rooms' clips are built: no close-up clips, no drop rows.
#include "game1/Game1Content.h"

#include "game1/NHouseMc1.h"

namespace game1 {

void registerContentClasses(rt::Registry&) {}
void addContentPlacements(rt::Timeline&) {}
void addPanelPages(rt::Timeline&) {}
std::vector<tpl::DropRow> dropTable() { return {}; }
void viewEntered(NHouseMc1&, const std::string&) {}
void closeupEntered(NHouseMc1&, const std::string&) {}
void panelPageOpening(NHouseMc1&, int) {}

}  // namespace game1
