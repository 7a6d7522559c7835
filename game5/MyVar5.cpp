/*
 * Holds the run's state in plain members and registers them by name in fields_. The spot lists and
 * PieceArr are list values with an empty text at index 0, which the helpers here step over. A new
 * saved member needs its registration, its reset and its entry in savedNames together.
 */
#include "game5/MyVar5.h"

#include <algorithm>

#include "game5/Game5Tables.h"

namespace game5 {

MyVar5::MyVar5() : GameGlobals("brisquel") {
    // Inside the constructor this virtual call runs this class's own version, so the lists are
    // filled before they are registered.
    reset_fun();
    fields_.add("TopCount", TopCount);
    fields_.add("HitClip", HitClip);
    fields_.add("MArr1", MArr1);
    fields_.add("MArr2", MArr2);
    fields_.add("MArr3", MArr3);
    fields_.add("MArr4", MArr4);
    fields_.add("NCount", NCount);
    fields_.add("cnt", cnt);
    fields_.add("ClueCount", ClueCount);
    fields_.add("menu_clicked", menu_clicked);
    fields_.add("IconCount", IconCount);
    fields_.add("GoldCount", GoldCount);
    fields_.add("PieceCount", PieceCount);
    fields_.add("PieceArr", PieceArr);
    tpl::addFlagFields(*this, fields_);
}

// A count of 3 gives "", 1, 2, 3. A count of 0 gives the placeholder alone, so the result is never
// an empty list.
rt::Value MyVar5::startList(int count) {
    rt::List l{rt::Value("")};
    for (int k = 1; k <= count; ++k) l.emplace_back(k);
    return rt::Value(std::move(l));
}

void MyVar5::reset_fun() {
    GameGlobals::reset_fun();
    TopCount = 0;
    HitClip = false;
    MArr1 = startList(kSpotCount[1]);
    MArr2 = startList(kSpotCount[2]);
    MArr3 = startList(kSpotCount[3]);
    MArr4 = startList(kSpotCount[4]);
    NCount = cnt = ClueCount = 0;
    menu_clicked = false;
    IconCount = GoldCount = PieceCount = 0;
    PieceArr = rt::Value(rt::List{rt::Value("")});
    tpl::resetFlags(*this);
}

rt::Value* MyVar5::spotList(int room) {
    switch (room) {
        case 1: return &MArr1;
        case 2: return &MArr2;
        case 3: return &MArr3;
        case 4: return &MArr4;
        default: return nullptr;
    }
}

// Edits a copy and writes it back whole. Removing 2 from "", 1, 2, 3 leaves "", 1, 3, and a spot
// that is not listed leaves the same entries. An unknown room changes nothing.
void MyVar5::removeSpot(int room, int spot) {
    rt::Value* list = spotList(room);
    if (!list || !list->isList()) return;
    rt::List l = list->asList();
    // Index 0 is the placeholder text and never a spot.
    l.erase(std::remove_if(l.begin() + (l.empty() ? 0 : 1), l.end(),
                           [spot](const rt::Value& v) { return v.isNumber() && v.asInt() == spot; }),
            l.end());
    *list = rt::Value(std::move(l));
}

// Also reads PieceArr, where the numbers are board slots: "", 3, 1 gives 3, 1.
std::vector<int> MyVar5::spotsOf(const rt::Value& list) {
    std::vector<int> out;
    const rt::List& l = list.asList();
    for (std::size_t i = 1; i < l.size(); ++i)
        if (l[i].isNumber()) out.push_back(static_cast<int>(l[i].asInt()));
    return out;
}

// Built on the first call and then shared. The fourteen names here come before the 74 flags, which
// makes the 88 of the record.
const std::vector<std::string>& MyVar5::savedNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"TopCount", "HitClip",   "MArr1",     "MArr2",      "MArr3",
                                      "MArr4",    "NCount",    "cnt",       "ClueCount",  "menu_clicked",
                                      "IconCount", "GoldCount", "PieceCount", "PieceArr"};
        for (auto& f : TPL_FLAG_NAMES(GAME5_FLAGS)) n.push_back(f);
        return n;
    }();
    return names;
}

}  // namespace game5
