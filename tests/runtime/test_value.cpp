// Plain values, their JSON form and the field tables built on them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/fields.h"
#include "runtime/value.h"
#include "tests/common/Utf8.h"

using namespace rt;

namespace {

// The kind a value holds, for readable failures.
int kind(const Value& v) { return static_cast<int>(v.v.index()); }

}  // namespace

// Each value is written, read and written again. The second text must match the first, so storing
// a value repeatedly cannot make it drift.
TEST(ValueJson, RoundTripKeepsTypesAndValues) {
    const std::vector<Value> cases = {
        Value(),
        Value(true),
        Value(false),
        Value(0),
        Value(-7),
        Value(std::numeric_limits<std::int64_t>::max()),
        Value(std::numeric_limits<std::int64_t>::min()),
        Value(3.0),  // a whole number stays a number
        Value(0.1),
        Value(-2.5e-12),
        Value(1e300),
        Value(""),
        Value("plain"),
        Value("quote \" backslash \\ slash / tab \t newline \n bell \x07 del \x7f"),
        Value("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\x91"),
        Value(List{}),
        Value(List{Value(1), Value(2), Value(3)}),
        Value(List{Value(1), Value(2.5), Value("x"), Value(true), Value(), Value(List{Value(List{}), Value("[,]")})}),
    };
    for (const Value& v : cases) {
        std::string json = toJson(v);
        auto back = fromJson(json);
        ASSERT_TRUE(back.has_value()) << json;
        // Equality alone would miss a changed type, because 3 and 3.0 compare equal; the kind has
        // to match as well.
        EXPECT_EQ(kind(*back), kind(v)) << json;
        EXPECT_TRUE(*back == v) << json;
        EXPECT_EQ(toJson(*back), json);
    }
}

TEST(ValueJson, IntegerWithoutPointReadsAsInteger) {
    EXPECT_TRUE(fromJson("42")->isInt());
    // The sign of zero is lost here, since an integer has no negative zero.
    EXPECT_TRUE(fromJson("-0")->isInt());
    EXPECT_TRUE(fromJson("42.0")->isDouble());
    // An exponent makes a double even when the value is whole, here 40.
    EXPECT_TRUE(fromJson("4e1")->isDouble());
    // The writer adds ".0" to a whole double; a bare "42" would come back as an integer.
    EXPECT_EQ(toJson(Value(42.0)), "42.0");
    // Too large for 64 bits: kept as a number rather than lost.
    auto big = fromJson("123456789012345678901234567890");
    ASSERT_TRUE(big);
    EXPECT_TRUE(big->isDouble());
    EXPECT_DOUBLE_EQ(big->asNumber(), 1.2345678901234568e29);
}

// JSON has no spelling for NaN or infinity. Such a number therefore reads back as nothing, which
// is why these values are not among the round-trip cases.
TEST(ValueJson, NonFiniteNumbersWriteAsNull) {
    EXPECT_EQ(toJson(Value(std::nan(""))), "null");
    EXPECT_EQ(toJson(Value(List{Value(std::numeric_limits<double>::infinity())})), "[null]");
}

TEST(ValueJson, EscapesAndUnicodeDecode) {
    // The raw string hands the escapes to the parser instead of the compiler. The surrogate pair
    // joins as 0x10000 + (0x3d << 10) + 0x111 = 0x1F511, which takes four bytes in UTF-8.
    EXPECT_EQ(fromJson(R"("a\u00e9\ud83d\udd11\/\b")")->asText(), "a\xc3\xa9\xf0\x9f\x94\x91/\b");
    // Whitespace is accepted around every token, and toString prints the list without spaces or
    // quotes.
    EXPECT_EQ(fromJson(" [ 1 , \"two\" ,[ ] ] \n")->toString(), "[1,two,[]]");
}

TEST(ValueJson, MalformedTextIsRefused) {
    // The text with a nul passes its length of 10, or the string would end at the nul and be
    // refused merely for its open quote. The 201 balanced brackets are well formed and fail for
    // their depth alone, while the 100000 open ones must be refused without exhausting the stack.
    const std::vector<std::string> bad = {
        "", " ", "[", "]", "[1,]", "[,1]", "[1 2]", "\"open", "\"bad \\q escape\"", "\"\\u12\"",
        "\"\\ud800\"", "\"\\udc00\"", "\"\\ud800\\u0041\"", "\"raw\ncontrol\"", "tru", "nul", "True",
        "01", "1.", ".5", "-", "+1", "1e", "1e+", "0x10", "1e999", "NaN", "Infinity", "{}", "{\"a\":1}",
        "[{}]", "1 2", "[1]x", "\"a\"\"b\"", std::string("\"nul\0byte\"", 10), std::string(100000, '['),
        std::string(201, '[') + std::string(201, ']'),
    };
    for (const std::string& text : bad) {
        // Only the first 40 characters are shown, so a failure on the longest input stays
        // readable.
        EXPECT_FALSE(fromJson(text).has_value()) << text.substr(0, 40);
    }
    // Nesting within the bound still reads.
    EXPECT_TRUE(fromJson(std::string(150, '[') + std::string(150, ']')).has_value());
}

// Text that is not UTF-8 (a file written by another program, a text set in play) is never
// written as it stands: JSON is UTF-8, so the file would no longer be valid. Each byte that
// starts no well-formed sequence is written, and read, as U+FFFD; well-formed text stands.
TEST(ValueJson, TextsAreWrittenAndReadAsValidUtf8) {
    // These three bytes are U+FFFD itself in UTF-8.
    const std::string fffd = "\xef\xbf\xbd";
    struct Case {
        const char* what;
        std::string text;
        std::string written;  // the text as it is written and read back
    };
    // Replacement goes byte by byte, not once per broken sequence: the cut-off pair e2 82 gives
    // two marks. ed a0 80 would decode to the surrogate U+D800 and f4 90 80 80 to U+110000, one
    // past the last code point, so every byte of both is replaced. The literal "a\x80" "b" is
    // split because the hex escape would otherwise take in the b.
    const std::vector<Case> cases = {
        {"plain", "plain", "plain"},
        {"every width", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x94\x91", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x94\x91"},
        {"highest code point", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
        {"a lone continuation byte", "a\x80" "b", "a" + fffd + "b"},
        {"bytes never in UTF-8", "\xff\xfe", fffd + fffd},
        {"cut short at the end", "ok\xe2\x82", "ok" + fffd + fffd},
        {"cut short inside", "\xc3" "(", fffd + "("},
        {"overlong slash", "\xc0\xaf", fffd + fffd},
        {"overlong three bytes", "\xe0\x80\xaf", fffd + fffd + fffd},
        {"overlong four bytes", "\xf0\x80\x80\xaf", fffd + fffd + fffd + fffd},
        {"an encoded surrogate", "\xed\xa0\x80", fffd + fffd + fffd},
        {"above U+10FFFF", "\xf4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"a five-byte lead", "\xf8\x88\x80\x80\x80", fffd + fffd + fffd + fffd + fffd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(validUtf8(c.text), c.written);
        // As a value, a list entry and a key.
        const std::string json = toJson(Value(List{Value(c.text)}));
        // A separate checker judges the output, so a mistake in validUtf8 cannot vouch for itself.
        EXPECT_TRUE(testutf8::valid(json)) << json;
        ASSERT_TRUE(fromJson(json));
        EXPECT_EQ(fromJson(json)->asList().at(0).asText(), c.written);
        // The same text serves as key and value, because both must be repaired on the way out.
        const std::string record = recordToJson({{c.text, Value(c.text)}});
        EXPECT_TRUE(testutf8::valid(record));
        // A file holding the raw bytes reads as the replaced text.
        auto raw = recordFromJson("{\"" + c.text + "\":\"" + c.text + "\"}");
        ASSERT_TRUE(raw);
        // This input skipped the writer, so the replacement seen here is the reader's own work.
        EXPECT_EQ(raw->at(0).first, c.written);
        EXPECT_EQ(raw->at(0).second.asText(), c.written);
    }
}

TEST(ValueJson, RecordKeepsKeyOrder) {
    // The keys are out of alphabetical order on purpose: a sorted container would put "" and
    // "alpha" before "zeta". A quote inside a key and an empty key are both allowed.
    Record rec = {{"zeta", Value(1)}, {"alpha", Value(List{Value(2), Value("b")})}, {"mid \"q\"", Value(0.5)}, {"", Value()}};
    std::string json = recordToJson(rec);
    EXPECT_EQ(json, R"({"zeta":1,"alpha":[2,"b"],"mid \"q\"":0.5,"":null})");
    auto back = recordFromJson(json);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), rec.size());
    for (std::size_t i = 0; i < rec.size(); ++i) {
        EXPECT_EQ((*back)[i].first, rec[i].first);
        EXPECT_TRUE((*back)[i].second == rec[i].second);
    }
    EXPECT_EQ(recordToJson({}), "{}");
    EXPECT_TRUE(recordFromJson(" { } ")->empty());
    // A repeated key keeps its first place and the later value.
    auto dup = recordFromJson(R"({"a":1,"b":2,"a":3})");
    ASSERT_TRUE(dup);
    ASSERT_EQ(dup->size(), 2u);
    // Three pairs give two entries: the second "a" overwrites 1 with 3 at index 0 and does not
    // move behind "b".
    EXPECT_EQ((*dup)[0].first, "a");
    EXPECT_EQ((*dup)[0].second.asInt(), 3);
}

TEST(ValueJson, MalformedRecordIsRefused) {
    // A record is one flat object, so an object as a value is refused, and so is anything but
    // whitespace after the closing brace. A leading byte order mark is not skipped either.
    for (const char* text : {"", "[]", "1", "{", "{\"a\"}", "{\"a\":}", "{\"a\":1,}", "{a:1}", "{\"a\":1}}",
                             "{\"a\":{\"b\":1}}", "{\"a\":1 \"b\":2}", "{\"a\":1}\n{}", "\xef\xbb\xbf{}"}) {
        EXPECT_FALSE(recordFromJson(text).has_value()) << text;
    }
}

TEST(Value, ReadersFallBackForOtherTypes) {
    // Doubles are cut toward zero, so 2.9 gives 2 and -2.9 gives -2, not -3.
    EXPECT_EQ(Value(2.9).asInt(), 2);
    EXPECT_EQ(Value(-2.9).asInt(), -2);
    EXPECT_EQ(Value(1e300).asInt(-1), -1);  // out of range: fallback, never undefined
    EXPECT_EQ(Value(std::nan("")).asInt(-1), -1);
    EXPECT_EQ(Value(7).asNumber(), 7.0);
    // Text is not parsed for a number, so "7" yields the fallback 5.
    EXPECT_EQ(Value("7").asInt(5), 5);
    EXPECT_TRUE(Value(1).asBool(true));  // an integer is not a Boolean
    EXPECT_EQ(Value(true).asText("x"), "x");
    // Without a list to return, asList gives an empty one, so callers can loop over it unchecked.
    EXPECT_TRUE(Value(3).asList().empty());
}

TEST(Value, ToStringAndEquality) {
    EXPECT_EQ(Value().toString(), "null");
    EXPECT_EQ(Value(true).toString(), "true");
    EXPECT_EQ(Value(3353).toString(), "3353");
    EXPECT_EQ(Value(0.5).toString(), "0.5");
    // toString is for display and drops the ".0" that toJson keeps, so its text cannot tell 3.0
    // from 3.
    EXPECT_EQ(Value(3.0).toString(), "3");
    EXPECT_EQ(Value("a b").toString(), "a b");
    // Text inside a list is printed without quotes, so the result cannot be read back reliably.
    EXPECT_EQ(Value(List{Value(1), Value("x"), Value(List{Value(false)})}).toString(), "[1,x,[false]]");

    // Integers and doubles compare by numeric value, while Booleans and text never equal a number.
    EXPECT_TRUE(Value(3) == Value(3.0));
    EXPECT_FALSE(Value(3) == Value(3.5));
    EXPECT_FALSE(Value(1) == Value(true));
    EXPECT_FALSE(Value("1") == Value(1));
    // List entries follow the same rule, so 1 matches 1.0 and 2.0 matches 2.
    EXPECT_TRUE(Value(List{Value(1), Value(2.0)}) == Value(List{Value(1.0), Value(2)}));
    EXPECT_FALSE(Value(List{Value(1)}) == Value(List{Value(1), Value(2)}));
    EXPECT_TRUE(Value() == Value());
}

TEST(Value, ParseValueWord) {
    struct Case {
        const char* word;
        Value want;
        // The index of the held type: 0 nothing, 1 Boolean, 2 integer, 3 double, 4 text, 5 list.
        // Reordering the types in Value would break these numbers.
        int kind;
    };
    // A word that reads as no other kind is kept whole as text instead of being refused. Inside a
    // list, bare items such as x become text, and quotes keep "1" from turning into a number and
    // "a,b" from being split at its comma.
    const Case cases[] = {
        {"true", Value(true), 1},
        {"false", Value(false), 1},
        {"3353", Value(3353), 2},
        {"-12", Value(-12), 2},
        {"0.5", Value(0.5), 3},
        {"2e3", Value(2000.0), 3},
        {"[1,2,3]", Value(List{Value(1), Value(2), Value(3)}), 5},
        {"[]", Value(List{}), 5},
        {"[1,x,0.5,[true]]", Value(List{Value(1), Value("x"), Value(0.5), Value(List{Value(true)})}), 5},
        {"[\"1\",\"a,b\"]", Value(List{Value("1"), Value("a,b")}), 5},
        {"TRUE", Value("TRUE"), 4},
        {"007", Value("007"), 4},  // not a plain decimal: a code stays text
        {"1.", Value("1."), 4},
        {"12px", Value("12px"), 4},
        {"[1,2", Value("[1,2"), 4},
        {"[1]]", Value("[1]]"), 4},
        {"", Value(""), 4},
        {"null", Value(), 0},  // nothing, as a record's handle keys hold
    };
    for (const Case& c : cases) {
        std::optional<Value> read = parseValueWord(c.word);
        ASSERT_TRUE(read.has_value()) << c.word;
        Value got = *read;
        EXPECT_EQ(kind(got), c.kind) << c.word;
        EXPECT_TRUE(got == c.want) << c.word << " -> " << got.toString();
    }
}

TEST(Value, ValueWordsHaveTheNestingBoundOfStoredValues) {
    // Builds lists within lists: a depth of 3 around "x" gives [[[x]]].
    auto nested = [](std::size_t depth, const std::string& inside) {
        return std::string(depth, '[') + inside + std::string(depth, ']');
    };
    struct Case {
        const char* name;
        std::string word;
        bool reads;
    };
    // The inner [2] counts as a level, so kMaxListDepth - 1 brackets around it land exactly on the
    // bound. In the later-item case the outer list adds one level to kMaxListDepth and so goes
    // over. Unbalanced brackets form no list, which makes the word plain text however many there
    // are.
    const Case cases[] = {
        {"AtTheBound", nested(kMaxListDepth, ""), true},
        {"AtTheBoundWithItems", nested(kMaxListDepth - 1, "1,[2]"), true},
        {"OneBeyond", nested(kMaxListDepth + 1, ""), false},
        {"DeepInALaterItem", "[1,2," + nested(kMaxListDepth, "x") + "]", false},
        {"FarBeyond", nested(200000, "1"), false},
        {"BracketsInAQuotedItemDoNotCount", "[\"" + std::string(1000, '[') + "\"]", true},
        {"UnbalancedStaysText", "[" + std::string(200000, '[') + "]", true},
    };
    for (const Case& c : cases) {
        // An empty result means the nesting was too deep; an ordinary malformed list would still
        // read as text.
        EXPECT_EQ(parseValueWord(c.word).has_value(), c.reads) << c.name;
    }
    // The same bound as a store file's lists.
    EXPECT_TRUE(fromJson(nested(kMaxListDepth, "")).has_value());
    // With equal bounds, a list accepted as a word can also be read back from a file.
    EXPECT_FALSE(fromJson(nested(kMaxListDepth + 1, "")).has_value());
}

TEST(FieldMap, SetChecksTypes) {
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    double ratio = 0;
    std::string text;
    std::vector<int> items;
    Value any;
    FieldMap map;
    // The table binds to the variable itself and does not copy it, so these locals must outlive
    // the map.
    map.add("flag", flag);
    map.add("count", count);
    map.add("big", big);
    map.add("ratio", ratio);
    map.add("text", text);
    map.add("items", items);
    map.add("any", any);

    struct Case {
        const char* field;
        Value value;
        bool accepted;
    };
    // The order matters, since the checks after the loop see the last accepted value of each
    // field. A double is accepted for an integer field only if it is whole and in range: 7.0
    // passes, 7.5 does not, and 9.3e18 exceeds the 64-bit maximum of about 9.22e18.
    const Case cases[] = {
        {"flag", Value(true), true},
        {"flag", Value(1), false},
        {"flag", Value("true"), false},
        {"count", Value(12), true},
        {"count", Value(7.0), true},
        {"count", Value(7.5), false},
        {"count", Value(std::int64_t{1} << 40), false},  // does not fit an int
        {"count", Value(1e300), false},
        {"count", Value(std::nan("")), false},
        {"count", Value(true), false},
        {"count", Value("12"), false},
        {"big", Value(std::int64_t{1} << 40), true},
        {"big", Value(9.3e18), false},
        {"ratio", Value(3), true},
        {"ratio", Value(0.25), true},
        {"ratio", Value(false), false},
        {"text", Value("hello"), true},
        {"text", Value(5), false},
        {"items", Value(List{Value(3), Value(1)}), true},
        {"items", Value(List{}), true},
        {"items", Value(List{Value(3), Value("1")}), false},
        {"items", Value(List{Value(1.5)}), false},
        {"items", Value(3), false},
        {"any", Value(List{Value("x"), Value(2)}), true},
        {"missing", Value(1), false},
    };
    for (const Case& c : cases) {
        // Taken before the set so that a refusal can be shown to change nothing. For a list this
        // rules out partial writes: refusing {3, "1"} must not leave the 3 behind.
        auto before = map.get(c.field);
        bool ok = map.set(c.field, c.value);
        EXPECT_EQ(ok, c.accepted) << c.field << " = " << c.value.toString();
        auto after = map.get(c.field);
        if (ok) {
            ASSERT_TRUE(after);
            // This also holds when 7.0 was stored as the integer 7, because equality is numeric.
            EXPECT_TRUE(*after == c.value) << c.field;
        } else if (before) {
            EXPECT_TRUE(*after == *before) << c.field << " changed by a refused set";
        }
    }
    // The members themselves hold what the table set.
    EXPECT_TRUE(flag);
    // 7.0 replaced the earlier 12, and the refused values after it left 7 in place.
    EXPECT_EQ(count, 7);
    EXPECT_EQ(big, std::int64_t{1} << 40);
    EXPECT_EQ(ratio, 0.25);
    EXPECT_EQ(text, "hello");
    EXPECT_TRUE(items.empty());
    // The field keeps its own type: it was set from a double but reads as an integer.
    EXPECT_TRUE(map.get("count")->isInt());
    EXPECT_FALSE(map.get("missing").has_value());
}

TEST(FieldMap, ComputedFieldsNamesAndRebinding) {
    int backing = 4;
    FieldMap map;
    // A null setter makes the field read-only. The getter runs on each read, so it follows backing
    // as it changes.
    map.add("doubled", [&] { return Value(backing * 2); }, nullptr);
    // The setter inverts the getter: setting 5 stores 10 in backing, which reads back as 5. Its
    // false return is how a computed field refuses a value.
    map.add("half", [&] { return Value(backing / 2); },
            [&](const Value& v) {
                if (!v.isInt()) return false;
                backing = static_cast<int>(v.asInt()) * 2;
                return true;
            });
    int other = 1;
    map.add("other", other);
    EXPECT_EQ(map.get("doubled")->asInt(), 8);
    EXPECT_FALSE(map.set("doubled", Value(2)));  // read-only
    EXPECT_TRUE(map.set("half", Value(5)));
    EXPECT_EQ(backing, 10);
    EXPECT_EQ(map.names(), (std::vector<std::string>{"doubled", "half", "other"}));

    // Declaring a name again rebinds it in place.
    int replacement = 9;
    // The new binding replaces the getter as well. The old one would now give 20, twice the 10 in
    // backing, while the name keeps its first place in the list.
    map.add("doubled", replacement);
    EXPECT_EQ(map.names(), (std::vector<std::string>{"doubled", "half", "other"}));
    EXPECT_EQ(map.get("doubled")->asInt(), 9);
    EXPECT_TRUE(map.has("half"));
    EXPECT_FALSE(map.has("nothing"));
}
