// One X-macro list of progress variables makes the members at their start values, the field
// table under the members' names, the reset and the save keys in list order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "template/document/FlagList.h"

namespace tpltest {
namespace {

// The macro to apply to each name comes in as X, so one list can expand into members, fields and
// names; its order fixes the save key order, which puts key_taken at index 1.
#define SAMPLE_FLAGS(X) X(door_open) X(key_taken)
#define SAMPLE_GLOBALS(B, M, I, N) B(lidOpen) M(coinNum) I(cframe, 3) N(panelFrame, 1.5) B(done)

struct SampleFlags {
    TPL_FLAG_LIST(SampleFlags, SAMPLE_FLAGS)
};

struct SampleGlobals {
    TPL_GLOBAL_LIST(SampleGlobals, SAMPLE_GLOBALS)
};

TEST(FlagLists, BooleansGiveMembersFieldsResetAndNames) {
    SampleFlags s;
    EXPECT_FALSE(s.door_open);
    rt::FieldMap fields;
    // The table reaches the members of s itself: a set shows in s.key_taken, and a later direct
    // write to s.door_open shows in get.
    tpl::addFlagFields(s, fields);
    ASSERT_TRUE(fields.set("key_taken", rt::Value(true)));
    EXPECT_TRUE(s.key_taken);
    s.door_open = true;
    EXPECT_EQ(fields.get("door_open")->asBool(), true);
    tpl::resetFlags(s);
    EXPECT_FALSE(s.door_open);
    EXPECT_FALSE(s.key_taken);
    const std::vector<std::string> names = TPL_FLAG_NAMES(SAMPLE_FLAGS);
    EXPECT_EQ(names, (std::vector<std::string>{"door_open", "key_taken"}));
    // Keys come from the type alone, without an instance; with no argument their source is
    // Document.
    const auto keys = tpl::flagSaveKeys<SampleFlags>();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1].key, "key_taken");
    EXPECT_EQ(keys[1].kind, tpl::KeyKind::Flag);
    EXPECT_EQ(keys[1].source, tpl::KeySource::Document);
}

TEST(FlagLists, KindsKeepTheirStartValuesAndSaveKinds) {
    SampleGlobals g;
    EXPECT_EQ(g.cframe, 3);
    EXPECT_EQ(g.panelFrame, 1.5);
    rt::FieldMap fields;
    tpl::addFlagFields(g, fields);
    EXPECT_EQ(fields.names().size(), 5u);
    // Each member leaves its start value first, so the reset has something to undo: cframe goes
    // from 3 to 9 and back to 3, not to 0.
    g.lidOpen = g.done = true;
    g.coinNum = 1;
    g.cframe = 9;
    g.panelFrame = 4;
    tpl::resetFlags(g);
    EXPECT_FALSE(g.lidOpen);
    EXPECT_FALSE(g.done);
    EXPECT_EQ(g.coinNum, 0);
    EXPECT_EQ(g.cframe, 3);
    EXPECT_EQ(g.panelFrame, 1.5);

    struct Row {
        const char* key;
        tpl::KeyKind kind;
        rt::Value start;
    };
    // Rows are matched to keys by index, so they must stand in the order of SAMPLE_GLOBALS.
    const Row rows[] = {
        {"lidOpen", tpl::KeyKind::Flag, rt::Value(false)}, {"coinNum", tpl::KeyKind::Marker, rt::Value(0)},
        {"cframe", tpl::KeyKind::Int, rt::Value(3)},       {"panelFrame", tpl::KeyKind::Number, rt::Value(1.5)},
        {"done", tpl::KeyKind::Flag, rt::Value(false)},
    };
    const auto keys = tpl::flagSaveKeys<SampleGlobals>(tpl::KeySource::Globals);
    // Stops the test on a count mismatch, before the loop could index past the end of rows.
    ASSERT_EQ(keys.size(), std::size(rows));
    for (std::size_t k = 0; k < keys.size(); ++k) {
        EXPECT_EQ(keys[k].key, rows[k].key);
        EXPECT_EQ(keys[k].kind, rows[k].kind) << rows[k].key;
        EXPECT_TRUE(keys[k].def == rows[k].start) << rows[k].key;
        EXPECT_EQ(keys[k].source, tpl::KeySource::Globals) << rows[k].key;
    }
}

}  // namespace
}  // namespace tpltest
