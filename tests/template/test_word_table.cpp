/*
 * Checks a word table keyed by clip and frame, where a clip's frame 0 row answers for frames that
 * have no row of their own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "template/document/DocumentConfig.h"
#include "template/families/WordTable.h"

namespace {

TEST(WordTable, AClipSaysItsFramesWordsElseItsOwn) {
    const tpl::WordTable words("Test game", {{"slot", 0, "Golden cup"}, {"slot", 1, "empty"}, {"door1", 0, "Door"}});
    EXPECT_EQ(words("slot", 1), "empty");
    EXPECT_EQ(words("slot", 10), "Golden cup");
    EXPECT_EQ(words("slot"), "Golden cup");
    EXPECT_EQ(words("door1", 3), "Door");
    EXPECT_TRUE(words.has("door1"));
    EXPECT_FALSE(words.has("door2"));
}

TEST(WordTable, AClipsFramesGiveItsStatesAndAnItemFillsItsPlace) {
    const tpl::WordTable words("Test game", {{"lock", 1, "locked"}, {"lock", 4, "open"}, {"lock", 0, "Lock"},
                                             {"zone", 0, "{} goes here"}});
    EXPECT_EQ(words.frames("lock"), (std::map<int, std::string>{{1, "locked"}, {4, "open"}}));
    EXPECT_EQ(words.fill("zone", 0, "Knife"), "Knife goes here");
    // This row has no {} to fill, so the item is ignored.
    EXPECT_EQ(words.fill("lock", 4, "Knife"), "open");
    // The only zone row is on frame 0, which frames() leaves out, so it has no states to give.
    EXPECT_THROW((void)words.frames("zone"), tpl::ConfigError);
    // Must follow the lookups above; frames() counts as one, since no other call reads lock's
    // frame 1 row.
    EXPECT_EQ(words.unused(), std::vector<std::string>{"lock on frame 0"}) << "every row but one was looked up";
}

TEST(WordTable, AMissingOrDoubledRowIsRefusedWithTheClipNamed) {
    // With no frame 0 row to fall back on, asking for frame 2 has to throw.
    const tpl::WordTable words("Test game", {{"slot", 1, "empty"}});
    try {
        (void)words("slot", 2);
        FAIL() << "a frame without a row was given words";
    } catch (const tpl::ConfigError& e) {
        EXPECT_STREQ(e.what(), "Test game: words: no row for slot on frame 2");
    }
    EXPECT_THROW((void)words("open1door"), tpl::ConfigError);
    EXPECT_THROW(tpl::WordTable("Test game", {{"a", 0, "A"}, {"a", 0, "B"}}), tpl::ConfigError);
}

}  // namespace
