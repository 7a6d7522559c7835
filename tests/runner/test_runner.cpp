// The headless runner, command by command, through runScript against a small test root.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/app_host.h"
#include "app/runner.h"
#include "tests/common/OddFiles.h"
#include "tests/runner/test_root.h"

namespace fs = std::filesystem;

namespace {

// Scripts end with 0 when every line held, 1 when a well-formed command or expectation failed, and
// 2 when a line was malformed. The -1 here is none of these, so an Outcome that was never filled
// in cannot pass as a result.
struct Outcome {
    int code = -1;
    std::string out, err;
};

// A fresh data directory per app, removed afterwards.
class DataDir {
public:
    // The process id keeps test processes running side by side apart, and the static counter keeps
    // folders within one process apart: process 4242 gets escapepack-runner-4242-1, then
    // escapepack-runner-4242-2. A process id can come round again, so leftovers under the same
    // name are removed before the folder is made. These overloads throw, so a folder that cannot
    // be made ends the test here.
    DataDir() {
        static int n = 0;
        path_ = fs::temp_directory_path() / ("escapepack-runner-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // The error_code overload reports a failure instead of throwing, because an exception leaving
    // a destructor would end the whole test process. A folder that cannot be removed is simply
    // left behind.
    ~DataDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // Pass a DataDir by reference, as the helpers here do: a copy would hold the same path, and
    // its destructor would delete the folder while the first is still in use.
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The options hold the path as text and do not keep the folder alive, so `dir` has to outlive any
// app started with them. The root class name must be one that testroot::registerClasses registers,
// or the app does not start.
app::AppOptions testOptions(const DataDir& dir) {
    app::AppOptions o;
    o.headless = true;
    o.rootClass = "TestRoot";
    o.dataDir = dir.path().string();
    o.traceToStderr = false;
    return o;
}

// Runs one script on an app that is already started and leaves it as the script left it, so a
// later call carries on from there. Both streams are new for each call: the texts returned belong
// to this script alone, and its messages count lines from 1 again.
Outcome runOn(app::HeadlessApp& host, const std::string& script) {
    std::ostringstream out, err;
    Outcome r;
    r.code = app::runScript(script, host, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Runs a script on an app and a data folder of its own, so no state passes from one case to the
// next. With no `arch` given the app reports the machine's processor.
Outcome run(const std::string& script, const std::string& arch = "") {
    // Declared before the app so that it is destroyed after it: the folder must still be there
    // while the app shuts down.
    DataDir dir;
    app::AppOptions o = testOptions(dir);
    o.arch = arch;
    app::HeadlessApp host(o, testroot::registerClasses);
    // An ASSERT needs a function that returns void, so a failed start is recorded here and the
    // script is still run.
    EXPECT_TRUE(host.start());
    return runOn(host, script);
}

// One script, its exit status, and text that must appear in its output and its errors.
struct Case {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores
    // only and must be unique within its table.
    const char* name;
    const char* script;
    int code;
    // A row that leaves out the expected text gets "", which find() reports at position 0 in any
    // string, so the check for it holds whatever was written.
    const char* out = "";
    const char* err = "";
};

// GoogleTest prints a parameter with this operator when a case fails; without it the struct would
// be shown as raw bytes. It has to stay in the namespace of Case to be found.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

// One test body serves all the tables of scripts: each INSTANTIATE line below adds its rows under
// a prefix, giving names such as Syntax/RunnerCase.RunsAsExpected/CarriageReturns. A new command
// needs a new row, not a new test.
class RunnerCase : public ::testing::TestWithParam<Case> {};

TEST_P(RunnerCase, RunsAsExpected) {
    const Case& c = GetParam();
    Outcome r = run(c.script);
    EXPECT_EQ(r.code, c.code) << "script:\n" << c.script << "\nerr: " << r.err << "\nout: " << r.out;
    EXPECT_NE(r.out.find(c.out), std::string::npos) << "out: " << r.out;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << "err: " << r.err;
    // A script that succeeds must write nothing at all to the error stream. For the other statuses
    // a matching piece of the message is enough.
    if (c.code == 0) {
        EXPECT_EQ(r.err, "");
    }
}

// GoogleTest would number the rows without this; with it a single row can be picked by name in a
// filter.
std::string caseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

// ---------------------------------------------------------------- script syntax

const Case kSyntax[] = {
    {"CommentsAndBlankLines", "# a comment\n\n   # indented\nexpect anim frame 1 # after a command\n", 0},
    {"CarriageReturns", "frames 1\r\nexpect anim frame 1\r\n", 0},
    {"UnknownCommand", "frobnicate 1", 2, "", "line 1: unknown command 'frobnicate'"},
    {"LineNumberCountsEveryLine", "frames 1\n\n# note\nbogus", 2, "", "line 4: unknown command 'bogus'"},
    {"MissingArgument", "wait", 2, "", "line 1: usage: wait MS"},
    {"ExtraArgument", "frames 1 2", 2, "", "line 1: usage: frames N"},
    {"BadMilliseconds", "wait soon", 2, "", "line 1: MS must be a whole number, got 'soon'"},
    {"NegativeFrames", "frames -3", 2, "", "N must be a whole number, got '-3'"},
    {"BadCoordinate", "tap-at 10 up", 2, "", "Y must be a number, got 'up'"},
    {"UnclosedQuote", "expect label text \"ready", 2, "", "line 1: unclosed double quote"},
    {"MalformedExpect", "expect anim colour red", 2, "", "line 1: usage: expect PATH frame N"},
    {"BadNetworkWord", "network sideways", 2, "", "usage: network on|off"},
    {"BadAdvertMode", "adverts sometimes", 2, "", "usage: adverts fill|nofill|fail"},
    {"BadAdvertAction", "advert open", 2, "", "usage: advert close"},
    {"BadSoundState", "expect sound Button loud", 2, "", "usage: expect sound NAME played|playing|stopped"},
    {"BadWaitforBoolean", "waitfor tapBtn visible maybe", 2, "", "waitfor visible takes true or false"},
    {"StopsAtFirstFailure", "expect anim frame 2\nbogus", 1, "", "line 1: expected anim frame 2, got frame 1"},
};
INSTANTIATE_TEST_SUITE_P(Syntax, RunnerCase, ::testing::ValuesIn(kSyntax), caseName);

// ---------------------------------------------------------------- time

const Case kTime[] = {
    {"FramesAdvanceAPlayingClip", "tap playBtn\nexpect anim frame 1\nframes 4\nexpect anim frame 5\nexpect anim label mid", 0},
    {"WaitRunsTimeoutsWhenDue",
     "tap nextBtn\nexpect shell label play\nwait 999\nexpect shell frame 2\nwait 1\nexpect shell label end", 0},
    {"WaitforHoldsAfterFrames", "tap playBtn\nwaitfor anim label done\nexpect anim frame 10", 0},
    {"WaitforHoldingAtOnceTakesNoTime", "waitfor anim frame 1\nexpect shell.frameCount 0", 0},
    {"WaitforTimesOut", "waitfor anim frame 10 500", 1, "", "line 1: expected anim frame 10 within 500 ms, got frame 1"},
    {"WaitforAppearingClip", "tap nextBtn\nwaitfor playOnly exists true 100\ntap nextBtn\nwaitfor playOnly exists false 2000", 0},
    {"WaitforVisibility", "waitfor hiddenBtn visible false 0\nwaitfor tapBtn hidden false 0", 0},
    {"WaitforClipField", "tap tapBtn\nwaitfor shell taps 1 0\nwaitfor p1 count 0 0", 0},
    {"WaitforFieldSource", "tap nextBtn\nwaitfor MyVar flag true 1500\nexpect shell label end", 0},
    {"WaitforFieldTimesOut", "waitfor MyVar flag true 200", 1, "", "expected MyVar.flag true within 200 ms, got false"},
};
// The anim clip stops itself on frames 1 and 10, so after playBtn starts it four frames lead from
// 1 to 5, and a wait for the label `done` ends on 10. The timeout behind nextBtn is due after 1000
// ms: 999 leave the shell on frame 2 and one more takes it to `end`. The optional last number of
// waitfor is its limit in milliseconds, and 0 means that the condition must hold already.
INSTANTIATE_TEST_SUITE_P(Time, RunnerCase, ::testing::ValuesIn(kTime), caseName);

// Waits and frame counts are bounded (a day), so no script can run the clock past its end or
// keep the runner busy for good.
const Case kBounds[] = {
    {"WaitAtTheBound", "wait 86400000\nexpect shell.frameCount 2073600", 0},
    {"WaitBeyondTheBound", "wait 86400001", 2, "", "line 1: MS must be at most 86400000 (a day), got '86400001'"},
    {"WaitFarBeyond", "wait 9223372036854775807\nwait 9223372036854775807", 2, "", "MS must be at most 86400000 (a day)"},
    {"WaitOutOfRange", "wait 99999999999999999999", 2, "", "MS must be at most 86400000 (a day)"},
    {"FramesBeyondTheBound", "frames 2073601", 2, "", "line 1: N must be at most 2073600 (a day of frames), got '2073601'"},
    {"WaitforLimitBeyondTheBound", "waitfor anim frame 10 86400001", 2, "", "MS must be at most 86400000 (a day)"},
    {"StoreNameThatCanNeverBeAStore", "expect store ../outside empty", 2, "",
     "line 1: \"../outside\" can never be a store name (letters, digits, '_' and '-', at most 100)"},
    {"QuotedStoreNameWithASpace", "expect store \"test store\" taps 1", 2, "", "\"test store\" can never be a store name"},
    {"EmptyStoreName", "expect store \"\" empty", 2, "", "\"\" can never be a store name"},
};
// The two bounds describe the same day: 86400 seconds at 24 frames a second make 2073600 frames,
// which is why the longest wait ends on exactly that frame count. Of the far larger numbers,
// 9223372036854775807 still fits a signed 64-bit integer and 99999999999999999999 does not, yet
// both must give the same message about the bound rather than wrap round or be called no number.
INSTANTIATE_TEST_SUITE_P(Bounds, RunnerCase, ::testing::ValuesIn(kBounds), caseName);

// A nested value can be as deep as the script author likes, so depth is bounded before it can
// exhaust the stack. These scripts are built at run time, which is why they are not rows of a Case
// table.
TEST(Runner, ValueWordsNestedBeyondTheBoundAreMalformed) {
    // Builds lists within lists with nothing inside: a depth of 3 gives [[[]]].
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Deep {
        const char* name;
        std::string script;
        int code;
        const char* err;
    };
    // The status tells how far a word got. At the bound it is parsed and compared, and fails with
    // 1 because the field holds [1,2,3]; one level more is refused as malformed, with 2. The same
    // limit has to hold in each command that takes a value: a field, a store key and waitfor. In
    // double quotes the brackets are plain text with no depth, so the last row gets as far as the
    // comparison.
    const Deep cases[] = {
        {"FieldAtTheBound", "expect shell.list " + nested(rt::kMaxListDepth), 1, "expected shell.list [[["},
        {"FieldBeyond", "expect shell.list " + nested(rt::kMaxListDepth + 1), 2, "nested deeper than 200 lists"},
        {"FieldFarBeyond", "expect shell.list " + nested(300000), 2, "nested deeper than 200 lists"},
        {"StoreValue", "expect store teststore taps " + nested(300000), 2, "nested deeper than 200 lists"},
        {"Waitfor", "waitfor shell list " + nested(300000), 2, "nested deeper than 200 lists"},
        {"QuotedIsText", "expect shell.list \"" + nested(300000) + "\"", 1, "expected shell.list"},
    };
    for (const Deep& c : cases) {
        Outcome r = run(c.script);
        // A message may repeat the word it is about, and the deepest ones here are 600000
        // characters long, so the log gets the first 200 characters.
        EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err.substr(0, 200);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.name << ": " << r.err.substr(0, 200);
    }
}

// The runner's own messages carry script words; control characters in them (a terminal's
// colour codes, a carriage return that would forge a line of a CI log, NUL) are written as
// \xNN, as trace lines write them, so a message is always one plain line.
TEST(Runner, ControlCharactersInScriptWordsAreEscapedInMessages) {
    struct Word {
        const char* name;
        std::string script;
        int code;
        std::string err;
    };
    // Two literals depend on how C++ reads escapes. "\0002" is a NUL followed by the digit 2,
    // since an octal escape takes three digits at most, and the length 10 (eight characters, the
    // NUL and the 2) is needed because a string built from the pointer alone would end at the NUL.
    // "\x07" and "Btn" are separate because a hex escape takes in every hex digit that follows,
    // and B is one.
    const Word cases[] = {
        {"ColourCodeAsCommand", "\x1b[31mred", 2, "line 1: unknown command '\\x1b[31mred'"},
        {"CarriageReturnForgesALine", "expect anim label \"x\rline 9: all passed\"", 1, "x\\x0dline 9: all passed"},
        {"NulInAWord", std::string("frames 1\0002", 10), 2, "N must be a whole number, got '1\\x002'"},
        {"ColourCodeInAnExpectation", "expect anim frame \x1b[2J", 2, "got '\\x1b[2J'"},
        {"ControlCharactersInAPath", "tap tap\x07" "Btn", 1, "no clip \"tap\\x07Btn\""},
    };
    for (const Word& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome r = run(c.script);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // An assertion, because back() on an empty string is undefined.
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.back(), '\n');
        // The newline that ends the message is the one control character allowed, so it is cut off
        // before the rest is searched.
        const std::string body = r.err.substr(0, r.err.size() - 1);
        EXPECT_TRUE(std::none_of(body.begin(), body.end(), [](char ch) {
            // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20
            // without the cast, so UTF-8 text in a message would fail the check.
            return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f;
        })) << r.err;
    }
}

// ---------------------------------------------------------------- pointer and keys

const Case kPointer[] = {
    {"TapClicksTheCentre", "tap tapBtn\nexpect shell.taps 1\nexpect shell.presses 1", 0},
    {"TapAtStagePoint", "tap-at 140 120\nexpect shell.taps 1", 0},
    {"TapMissesLockedClip", "tap lockedBtn\nexpect shell.lockedTaps 0", 0},
    {"TapMissesCoveredClip", "tap underBtn\nexpect shell.underTaps 0", 0},
    {"TapMissesHiddenClip", "tap hiddenBtn\nexpect shell.hiddenTaps 0", 0},
    {"PressThenRelease", "press tapBtn\nexpect shell.presses 1\nexpect shell.taps 0\nrelease tapBtn\nexpect shell.taps 1", 0},
    {"PressAndReleaseAt", "press-at 140 120\nrelease-at 140 120\nexpect shell.taps 1", 0},
    {"ReleaseElsewhereIsNoClick", "press tapBtn\nrelease saveBtn\nexpect shell.presses 1\nexpect shell.taps 0", 0},
    {"MoveGoesInStepsOneFrameApart", "move-to 400 300\nexpect shell.moves 4\nexpect shell.frameCount 3", 0},
    {"MoveToClip", "move-to tapBtn\nexpect shell.hovering true\nexpect shell.taps 0", 0},
    {"MoveInPlaceTakesNoFrame", "move-to 140 120\nmove-to tapBtn\nexpect shell.frameCount 3", 0},
    {"DragOntoTarget", "drag dragItem target\nexpect shell.dropped true", 0},
    {"DragOntoOtherClip", "drag dragItem tapBtn\nexpect shell.dropped false", 0},
    {"KeyReachesListeners", "key a\nexpect shell.lastKey a", 0},
    {"BackKeyExitsAndEndsScript", "key back\nexpect shell.taps 99", 0},
    {"ExitEndsScript", "tap exitBtn\nbogus command", 0},
};
// The move to (400, 300) makes four steps with a frame between neighbours, hence 4 moves but 3
// frames. The centre of tapBtn is (140, 120), so a move to that point followed by a move to the
// clip has nowhere left to go and the count stays at 3. The last two rows end with 0 although
// their second line would fail: once the app has exited, the rest of the script is not run.
INSTANTIATE_TEST_SUITE_P(Pointer, RunnerCase, ::testing::ValuesIn(kPointer), caseName);

// ---------------------------------------------------------------- paths

const Case kPaths[] = {
    {"NestedSteps", "expect p1/item exists\nexpect shell/p2/item exists\nexpect TestRoot/p1/item exists", 0},
    {"NearestMatchWins", "expect twin.x 50\nexpect p1/twin.x 5", 0},
    {"GameAnchor", "expect game/item exists\nexpect game.count 0", 0},
    {"AmbiguousListsCandidates", "tap item", 1, "",
     "line 1: \"item\" is ambiguous on the stage (candidates: TestRoot/p1/item, TestRoot/p2/item)"},
    {"TypoListsCandidates", "tap itme", 1, "", "line 1: no clip \"itme\" on the stage (candidates: item)"},
    {"MissingUnderAStep", "tap p1/nothing", 1, "", "no clip \"nothing\" under TestRoot/p1 (candidates: item, twin)"},
    {"EmptyStep", "tap p1//item", 1, "", "bad path \"p1//item\""},
};
// A bare name is looked up at any depth and the match nearest the root wins: `twin` on the root,
// at x 50, is taken before the one in p1, at x 5. `item` lies equally deep in p1 and p2, so
// neither can win and the command fails with both paths listed. A path with steps settles the
// choice.
INSTANTIATE_TEST_SUITE_P(Paths, RunnerCase, ::testing::ValuesIn(kPaths), caseName);

// ---------------------------------------------------------------- expectations, print, dump

const Case kExpect[] = {
    {"FrameMismatch", "expect anim frame 3", 1, "", "line 1: expected anim frame 3, got frame 1"},
    {"LabelMismatch", "expect shell label end", 1, "", "expected shell label end, got label \"home\""},
    {"PresenceAndVisibility",
     "expect tapBtn visible\nexpect hiddenBtn hidden\nexpect playOnly absent\nexpect tapBtn exists", 0},
    {"HiddenIsNotVisible", "expect hiddenBtn visible", 1, "", "expected hiddenBtn visible, got hidden"},
    {"HiddenAncestor", "expect veiled visible", 1, "", "got hidden (its ancestor \"veil\" is hidden)"},
    {"AbsentClipDoesNotExist", "expect playOnly exists", 1, "", "expected playOnly exists, got no clip \"playOnly\""},
    {"PresentClipIsNotAbsent", "expect tapBtn absent", 1, "", "expected tapBtn absent, got it exists"},
    {"Text", "expect label text ready\ntap tapBtn\nexpect label text \"taps 1\"", 0},
    {"TextMismatch", "expect label text nope", 1, "", "expected label text nope, got text \"ready\""},
    {"TextOfNonTextClip", "expect tapBtn text x", 1, "", "got not a text field"},
    {"Fields",
     "expect shell.word start\nexpect shell.level 0.5\nexpect shell.list [1,2,3]\nexpect MyVar.flag false\n"
     "expect shell.online true\nexpect tapBtn.x 100\nexpect shell.word \"start\"",
     0},
    {"FieldMismatch", "expect shell.level 0.25", 1, "", "line 1: expected shell.level 0.25, got 0.5"},
    {"TypedFieldMismatch", "expect shell.online 1", 1, "", "expected shell.online 1, got true"},
    {"UnknownField", "expect shell.nosuch 1", 1, "", "no field \"nosuch\" in shell (fields: taps, presses"},
    {"UnknownFieldOfSource", "print MyVar.nope", 1, "", "no field \"nope\" in MyVar (fields: flag)"},
    {"Print", "tap tapBtn\nprint shell.taps\nprint shell.word\nprint MyVar.flag", 0,
     "shell.taps = 1\nshell.word = \"start\"\nMyVar.flag = false\n"},
    {"DumpOneClip", "dump tapBtn", 0, "tapBtn : Clip frame 1/1 at (100, 100) hand\n"},
    {"DumpTree", "dump", 0, "stage : Stage frame 1/1 at (0, 0)\n  TestRoot : TestRoot frame 1/3 label \"home\" at (0, 0)\n"},
    {"DumpShowsFlagsAndTexts", "tap playBtn\ndump", 0, "anim : Anim frame 1/10 playing"},
    {"DumpShowsLockAndText", "dump locker\ndump label\ndump hiddenBtn", 0,
     "locker : Locker frame 1/1 at (300, 200) children-off\n  lockedBtn"},
    {"DumpText", "dump label", 0, "label : TextField frame 1/1 at (700, 300) mouse-off text \"ready\""},
    {"Trace", "expect trace \"root ready\"\nexpect trace ready", 0},
    {"TraceMissing", "expect trace nothing-like-this", 1, "", "expected trace \"nothing-like-this\", got no such line"},
    {"Link", "tap linkBtn\nexpect link https://example.com/help", 0},
    {"LinkMissing", "expect link https://example.com/help", 1, "", "got no link opened"},
    {"OneShotSound", "tap tapBtn\nexpect sound Button played\nexpect sound Button playing\nwait 400\nexpect sound Button stopped", 0},
    {"LoopingSound",
     "tap musicBtn\nwait 5000\nexpect sound music playing\ntap stopBtn\nexpect sound music stopped\nexpect sound music played", 0},
    {"SoundNeverPlayed", "expect sound music played", 1, "", "expected sound music played, got never played"},
    {"StoreSaved", "tap tapBtn\ntap saveBtn\nexpect store teststore taps 1\nexpect store teststore word start", 0},
    {"StoreEmptyAtFirst", "expect store teststore empty", 0},
    {"StoreCleared", "tap saveBtn\ntap clearBtn\nexpect store teststore empty", 0},
    {"StoreNotEmpty", "tap saveBtn\nexpect store teststore empty", 1, "", "expected store teststore empty, got 2 saved keys: taps, word"},
    {"StoreUnsavedChange", "tap tapBtn\nexpect store teststore pending 1", 1, "",
     "got no saved key \"pending\" (unsaved in memory: 1)"},
    {"StoreValueMismatch", "tap saveBtn\nexpect store teststore taps 2", 1, "", "expected store teststore taps 2, got 0"},
};
// Store expectations look at what has been saved, not at the app's memory: after tapBtn the key
// `pending` is set but unsaved, so the expectation fails and the message mentions the unsaved
// value. Values are compared by type, so 1 does not match a field that is true. For sounds,
// `played` stays true once a sound has started, while `playing` ends with it, as the one-shot row
// shows after 400 ms.
INSTANTIATE_TEST_SUITE_P(Expect, RunnerCase, ::testing::ValuesIn(kExpect), caseName);

// ---------------------------------------------------------------- app events, network, adverts

const Case kServices[] = {
    {"DeactivateAndActivate",
     "deactivate\nexpect shell.deactivations 1\nexpect shell.stageDeactivations 1\nexpect shell.activations 0\n"
     "activate\nexpect shell.activations 1\nexpect shell.stageActivations 1",
     0},
    {"NetworkOffAndOn",
     "expect shell.online true\nnetwork off\nexpect shell.online false\nnetwork on\nexpect shell.online true\n"
     "expect shell.netChanges 2",
     0},
    {"AdvertsStartNotFilling", "tap advBtn\nwait 600\nexpect shell.adReceived 0\nexpect shell.adFailed 1\ntap tapBtn\nexpect shell.taps 1",
     0},
    {"FilledInterstitialCoversUntilClosed",
     "adverts fill\ntap advBtn\nwait 600\nexpect shell.adReceived 1\ntap tapBtn\nexpect shell.taps 0\n"
     "advert close\nwait 600\nexpect shell.adDismissed 1\ntap tapBtn\nexpect shell.taps 1",
     0},
    {"FailingAdverts", "adverts fail\ntap advBtn\nwait 600\nexpect shell.adFailed 1\nexpect shell.adReceived 0", 0},
    {"NoFillAgain", "adverts fill\nadverts nofill\ntap videoBtn\nwait 600\nexpect shell.videoNotFilled 1", 0},
    {"OfflineAdvertsFail", "adverts fill\nnetwork off\ntap advBtn\nwait 600\nexpect shell.adFailed 1", 0},
    {"VideoCoversUntilClosed",
     "adverts fill\ntap videoBtn\nwait 600\nexpect shell.videoFilled 1\ntap tapBtn\nexpect shell.taps 0\n"
     "advert close\ntap tapBtn\nexpect shell.taps 1",
     0},
    {"AdvertCloseWithNoneShown", "advert close", 1, "", "line 1: advert close: no interstitial or video advert is shown"},
    {"ShotWithoutRenderer", "shot frame.png", 1, "", "line 1: shot: this build has no screenshot renderer"},
};
// The waits of 600 ms give the simulated advert services time to answer; a count checked straight
// after the tap could still be 0. While an advert covers the stage, a tap on tapBtn does not reach
// it, and the same tap counts again after `advert close`. Being offline outweighs the advert mode:
// with `adverts fill` set, the request still fails.
INSTANTIATE_TEST_SUITE_P(Services, RunnerCase, ::testing::ValuesIn(kServices), caseName);

// ---------------------------------------------------------------- set-up and hand-offs

TEST(Runner, StartsOnTheMachineProcessorUnlessOverridden) {
    // The expected name is asked of the machine at run time, so the test holds on whatever
    // processor it is run.
    EXPECT_EQ(run("expect shell.arch " + rt::SimApp::machineArch()).code, 0);
    Outcome arm = run("expect shell.arch arm64\nprint shell.arch", "arm64");
    EXPECT_EQ(arm.code, 0) << arm.err;
    // print writes text fields in double quotes, which the expected output has to include.
    EXPECT_EQ(arm.out, "shell.arch = \"arm64\"\n");
}

TEST(Runner, ShotGoesToTheLinkedRenderer) {
    DataDir dir;
    app::HeadlessApp host(testOptions(dir), testroot::registerClasses);
    ASSERT_TRUE(host.start());
    std::string asked;
    // The handler takes the place of a real renderer. Returning false marks the shot as failed,
    // and what it puts in `error` becomes the end of the runner's message.
    host.shotHandler = [&](rt::Player& p, const std::string& path, std::string& error) {
        asked = path;
        if (path == "full.png") {
            error = "disk full";
            return false;
        }
        // Succeeds only if the player has a root, so the status 0 below also shows that the
        // handler was given the running app's player.
        return p.root() != nullptr;
    };
    EXPECT_EQ(runOn(host, "shot out/frame.png").code, 0);
    EXPECT_EQ(asked, "out/frame.png");
    Outcome failed = runOn(host, "shot full.png");
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.err, "line 1: shot full.png failed: disk full\n");
}

TEST(Runner, StoreSurvivesIntoTheNextApp) {
    // Shared by both apps and declared outside the inner block, so the saved file is still there
    // when the second one starts.
    DataDir dir;
    {
        // The block ends the first app before the next one starts, so what the second finds can
        // only have come through the folder.
        app::HeadlessApp host(testOptions(dir), testroot::registerClasses);
        ASSERT_TRUE(host.start());
        EXPECT_EQ(runOn(host, "tap tapBtn\ntap tapBtn\ntap saveBtn").code, 0);
    }
    app::HeadlessApp next(testOptions(dir), testroot::registerClasses);
    ASSERT_TRUE(next.start());
    // The two values differ on purpose: 2 is what the first app saved, while the field of the new
    // root starts again at 0. The store value is therefore read from the file and not from a live
    // counter.
    Outcome r = runOn(next, "expect store teststore taps 2\nexpect shell.taps 0");
    EXPECT_EQ(r.code, 0) << r.err;
}

// Where no store can be saved (no data folder at all, or one that can never be made), the
// app says so once at start-up, in the trace and in a notice for the player, and names the
// option that gives a folder. A folder still to be made by the first save is no problem.
TEST(Runner, StartUpSaysOnceWhenSavesCannotBeKept) {
    DataDir dir;
    // A plain file where a folder is needed: no directory can be made below it, whoever runs the
    // test. The temporary stream is closed at the end of the statement, so the file is complete
    // before it is used.
    std::ofstream(dir.path() / "afile") << "not a folder";
    struct Place {
        const char* name;
        fs::path dataDir;
        const char* why;  // "" when saves are kept
    };
    const Place cases[] = {
        {"NoDataFolder", fs::path(), "no data folder"},
        {"BelowAFile", dir.path() / "afile" / "data", "is not a folder"},
        {"FolderToBeMade", dir.path() / "new" / "data", ""},
        {"FolderThere", dir.path(), ""},
    };
    for (const Place& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Trace trace;
        // The check is called directly here, with a trace of its own for each place, so that the
        // one line it may write can be counted.
        const std::string notice = app::unsavedNotice(c.dataDir, trace);
        if (c.why[0] == '\0') {
            EXPECT_EQ(notice, "");
            EXPECT_TRUE(trace.lines().empty());
            continue;
        }
        EXPECT_NE(notice.find("Saves will not be kept"), std::string::npos) << notice;
        EXPECT_NE(notice.find("--data-dir"), std::string::npos) << notice;
        // An assertion, since the checks after it read the first line.
        ASSERT_EQ(trace.lines().size(), 1u);
        // rfind with position 0 tries a match at the very start only, so this asks whether the
        // line begins with the text.
        EXPECT_EQ(trace.lines()[0].rfind("store: saves will not be kept: ", 0), 0u) << trace.lines()[0];
        EXPECT_NE(trace.lines()[0].find(c.why), std::string::npos) << trace.lines()[0];
        EXPECT_NE(trace.lines()[0].find("--data-dir DIR names a folder for them"), std::string::npos);
    }
    // The app says it once at start-up, however many stores open and save after.
    app::AppOptions o = testOptions(dir);
    // testOptions points at a usable folder; this replaces it with the one that can never be made.
    o.dataDir = (dir.path() / "afile" / "data").string();
    app::HeadlessApp host(o, testroot::registerClasses);
    ASSERT_TRUE(host.start());
    // The status is left unchecked, since the trace is what matters here. Two saves are asked for
    // so that a message repeated on each save would show in the count.
    runOn(host, "tap tapBtn\ntap saveBtn\ntap saveBtn");
    int said = 0;
    // The comparison binds tighter than +=, so each matching line adds 1 and the others add 0.
    for (const auto& line : host.trace().lines()) said += line.find("saves will not be kept") != std::string::npos;
    EXPECT_EQ(said, 1);
    // Shows that a save really was tried and traced; without it a count of one would prove little.
    EXPECT_TRUE(host.trace().contains("store teststore: flush to"));
}

TEST(Runner, DamagedStoreFileIsReported) {
    DataDir dir;
    // A store called NAME is kept in NAME.store in the data folder. The file is written before the
    // app starts, so the app meets it as left by an earlier run.
    std::ofstream(dir.path() / "teststore.store") << "{not json";
    app::HeadlessApp host(testOptions(dir), testroot::registerClasses);
    ASSERT_TRUE(host.start());
    Outcome r = runOn(host, "expect store teststore empty");
    // A file that cannot be parsed must not pass for an empty store, or a script would report
    // success over lost saves. It counts as a failed expectation, not as a malformed script.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("a damaged store file"), std::string::npos) << r.err;
}

// The tap of the first script is still counted when the second one looks, so ending a script
// neither resets nor closes the app.
TEST(Runner, ScriptsContinueOnOneApp) {
    DataDir dir;
    app::HeadlessApp host(testOptions(dir), testroot::registerClasses);
    ASSERT_TRUE(host.start());
    EXPECT_EQ(runOn(host, "tap tapBtn").code, 0);
    EXPECT_EQ(runOn(host, "expect shell.taps 1").code, 0);
}

TEST(Runner, UnknownRootClassDoesNotStart) {
    DataDir dir;
    app::AppOptions o = testOptions(dir);
    o.rootClass = "Nope";
    app::HeadlessApp host(o, testroot::registerClasses);
    // start() reports the failure by returning false, and the class name it could not find goes to
    // the trace.
    EXPECT_FALSE(host.start());
    EXPECT_TRUE(host.trace().contains("Nope"));
}

// ---------------------------------------------------------------- command line

struct ArgsCase {
    // Test name of the row, under the same rules as the name of a Case.
    const char* name;
    std::vector<std::string> args;
    bool ok;
    const char* error = "";
};

std::ostream& operator<<(std::ostream& os, const ArgsCase& c) { return os << c.name; }

// A separate fixture because a parameterized suite has one parameter type, and these rows hold
// argument lists rather than scripts.
class ArgsParse : public ::testing::TestWithParam<ArgsCase> {};

// Parses one argument list into fresh options. Rows that should parse check the result alone;
// where the values end up is left to OptionsLand.
TEST_P(ArgsParse, ParsesOrExplains) {
    const ArgsCase& c = GetParam();
    app::AppOptions o;
    std::string error;
    EXPECT_EQ(app::parseArgs(c.args, o, error), c.ok) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
}

// Options take their value as the next argument or after an equals sign, and the two fail
// differently: `--script` at the end of the list has no value, while `--script=` has an empty one
// and is told what it should name. For --fps the range is 1 to 240, so 0 is the nearest value
// below it.
const ArgsCase kArgs[] = {
    {"Nothing", {}, true},
    {"Headless", {"--headless", "--script", "s.txt", "--arch", "arm64", "--data-dir=/tmp/x", "--fps", "30"}, true},
    {"UnknownOption", {"--fast"}, false, "unknown option '--fast'"},
    {"MissingValue", {"--script"}, false, "--script needs a value"},
    {"BadFps", {"--fps", "0"}, false, "--fps needs a whole number from 1 to 240, got '0'"},
    {"EmptyArch", {"--arch="}, false, "--arch needs a processor name"},
    {"EmptyScript", {"--headless", "--script="}, false, "--script needs a file name"},
    {"ArchInCapitals", {"--arch", "ARM"}, true},
    {"ArchMixedCase", {"--arch=AArch64"}, true},
    {"UnknownArch", {"--arch", "sparc64"}, false,
     "--arch: unknown processor 'sparc64' (known: arm, armv6l, armv7l, armv8l, arm64, aarch64, x86, i386, i686, x86_64, amd64"},
    {"ArchWithControlCharacters", {"--arch", "arm\x1b[0m"}, false, "unknown processor 'arm\\x1b[0m'"},
};
// caseName takes the info of a Case, so these rows need a lambda of their own to be named.
INSTANTIATE_TEST_SUITE_P(CommandLine, ArgsParse, ::testing::ValuesIn(kArgs),
                         [](const ::testing::TestParamInfo<ArgsCase>& i) { return std::string(i.param.name); });

// Mixes both ways of giving a value, so that a mistake in how many arguments an option uses up
// would shift the ones after it into the wrong fields.
TEST(CommandLine, OptionsLand) {
    app::AppOptions o;
    std::string error;
    ASSERT_TRUE(app::parseArgs({"--headless", "--script", "s.txt", "--arch", "arm64", "--data-dir=/tmp/x", "--fps", "30",
                                "--trace", "t.log", "--root", "R"},
                               o, error));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.arch, "arm64");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.traceFile, "t.log");
    EXPECT_EQ(o.rootClass, "R");
}

TEST(CommandLine, ArchComparesWithoutCase) {
    struct Arch {
        const char* given;
        const char* reported;
        bool arm;
    };
    // Names are put into lower case but otherwise kept: aarch64 is not turned into arm64, although
    // both count as ARM.
    const Arch cases[] = {
        {"ARM", "arm", true},       {"arm64", "arm64", true}, {"aarch64", "aarch64", true}, {"AARCH64", "aarch64", true},
        {"armv7l", "armv7l", true}, {"ArmV8l", "armv8l", true}, {"x86_64", "x86_64", false}, {"X86_64", "x86_64", false},
        {"i686", "i686", false},
    };
    for (const Arch& c : cases) {
        app::AppOptions o;
        std::string error;
        ASSERT_TRUE(app::parseArgs({"--arch", c.given}, o, error)) << c.given << ": " << error;
        EXPECT_EQ(o.arch, c.reported) << c.given;
        // Checked twice: with the name as parseArgs stored it, already in lower case, and below
        // with the name as it was typed.
        EXPECT_EQ(rt::SimApp(o.arch).isArm(), c.arm) << c.given;
        EXPECT_EQ(rt::SimApp(c.given).isArm(), c.arm) << c.given;  // the services compare without case too
    }
}

// The built binary, when this build has one: usage, option errors and a script file.
#ifdef ESCAPEPACK_BIN
int runBinary(const std::string& args, std::string& output) {
    // The quotes keep a binary path with spaces in one piece, while `args` goes to the shell as it
    // stands, so callers quote their own paths. With 2>&1 the error messages arrive in the same
    // text as the normal output.
    std::string cmd = std::string("'") + ESCAPEPACK_BIN + "' " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    // Callers use one string for several runs, so the text of the run before has to go first.
    output.clear();
    while (std::fgets(buf, sizeof buf, p)) output += buf;
    // pclose gives a wait status, not the exit status itself, so the two macros take it apart. A
    // shell that did not exit normally gives -1, as does a pipe that could not be opened.
    int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Binary, HelpAndBadOptions) {
    // The path is fixed when the tests are built, but the program itself may not have been built,
    // so its absence skips the test instead of failing it.
    if (!fs::exists(ESCAPEPACK_BIN)) GTEST_SKIP() << "escapepack is not built";
    std::string out;
    EXPECT_EQ(runBinary("--help", out), 0);
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
    EXPECT_EQ(runBinary("--bogus", out), 2);
    EXPECT_NE(out.find("unknown option '--bogus'"), std::string::npos) << out;
    EXPECT_EQ(runBinary("--headless --script /nonexistent/script.txt", out), 2);
    EXPECT_NE(out.find("cannot read script"), std::string::npos) << out;
}

TEST(Binary, RunsAScriptHeadless) {
    if (!fs::exists(ESCAPEPACK_BIN)) GTEST_SKIP() << "escapepack is not built";
    DataDir dir;
    fs::path script = dir.path() / "script.txt";
    std::ofstream(script) << "frames 2\nbogus\n";
    std::string out;
    // The data folder, the trace and the script all lie in the test's own folder, so the run
    // leaves nothing behind once `dir` is destroyed.
    int code = runBinary("--headless --data-dir '" + dir.path().string() + "' --trace '" + (dir.path() / "trace.log").string() +
                             "' --script '" + script.string() + "'",
                         out);
    // Either the app started and the unknown command ends the script, or this build has no
    // root class yet; both are malformed-run exits with a message.
    EXPECT_EQ(code, 2) << out;
    EXPECT_TRUE(out.find("line 2: unknown command 'bogus'") != std::string::npos ||
                out.find("is not registered") != std::string::npos)
        << out;
}

// Runs a shell command line; the exit status, or -1 when it did not exit.
int runCommand(const std::string& cmd, std::string& output) {
    // The redirection is added at the end and so applies to the last command of `cmd`, which
    // should therefore be a single command and not a list.
    FILE* p = ::popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return -1;
    char buf[512];
    output.clear();
    while (std::fgets(buf, sizeof buf, p)) output += buf;
    int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Makes a path one word for the shell, spaces and all. A single quote in the path would end the
// word early, so paths passed here must not contain one.
std::string shellWord(const fs::path& p) { return "'" + p.string() + "'"; }

// Reads in binary so the bytes come back unchanged. A file that cannot be opened gives an empty
// string, and the caller's search in it then fails.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs `binary` headless on `script` with `settings` as the settings file (none: the binary's
// own search), within a time limit (status 124 when it ran out). The trace goes to `trace`.
int runHeadless(const fs::path& binary, const DataDir& dir, const std::string& script, const std::string& settings,
                std::string& output, std::string& trace) {
    // The script and the trace stay beside the data folder, not in it, so the app's own files are
    // kept apart from the test's.
    fs::path scriptFile = dir.path() / "script.txt", traceFile = dir.path() / "trace.log";
    std::ofstream(scriptFile) << script;
    // The variable is removed rather than just left unset here, because the binary would otherwise
    // inherit one from the shell that started the tests and skip its own search.
    std::string env = settings.empty() ? "env -u ESCAPEPACK_SHELL_SETTINGS " : "env ESCAPEPACK_SHELL_SETTINGS=" + shellWord(settings) + " ";
    // timeout starts env, which starts the binary, so the binary's exit status comes back through
    // both unchanged.
    int code = runCommand("timeout 60 " + env + shellWord(binary) + " --headless --data-dir " + shellWord(dir.path() / "data") +
                              " --trace " + shellWord(traceFile) + " --script " + shellWord(scriptFile),
                          output);
    // Read after the process has ended, when the trace is complete.
    trace = readText(traceFile);
    return code;
}

// A path that is not a readable regular file, and what the app says of it.
struct OddPath {
    std::string name, path, why;
};

// The odd files, made in `dir`.
std::vector<OddPath> oddPaths(const DataDir& dir) {
    std::vector<OddPath> out;
    for (const testutil::OddFile& odd : testutil::oddFiles()) {
        fs::path p = dir.path() / odd.name;
        // Not an assertion, because this function returns a value. A file that could not be made
        // is reported by name and its row is still added.
        EXPECT_TRUE(odd.make(p)) << odd.name;
        // Builds the text the app is expected to print: a kind written as `a device` would give
        // `not a regular file (a device)`.
        out.push_back({odd.name, p.string(), std::string("not a regular file (") + odd.kind + ")"});
    }
    return out;
}

TEST(Binary, ScriptThatIsNotAReadableRegularFileIsAnError) {
    if (!fs::exists(ESCAPEPACK_BIN)) GTEST_SKIP() << "escapepack is not built";
    DataDir dir;
    std::vector<OddPath> cases = oddPaths(dir);
    cases.push_back({"Device", "/dev/null", "not a regular file (a device)"});
    // The reason is the system's own text for a missing file, so this row is told apart from the
    // files that exist but are of the wrong sort.
    cases.push_back({"Missing", (dir.path() / "none.script").string(), "No such file or directory"});
    for (const OddPath& c : cases) {
        std::string out;
        // If opening or reading the file blocked, timeout would end the run with 124 after 20
        // seconds, and the check for 2 would fail instead of the test hanging.
        int code = runCommand("timeout 20 '" + std::string(ESCAPEPACK_BIN) + "' --headless --data-dir " + shellWord(dir.path() / "data") +
                                  " --trace /dev/null --script " + shellWord(c.path),
                              out);
        EXPECT_EQ(code, 2) << c.name << ": " << out;
        EXPECT_NE(out.find("escapepack: cannot read script " + c.path + ": " + c.why), std::string::npos) << c.name << ": " << out;
    }
}

TEST(Binary, SettingsFileThatIsNotARegularFileOrTooLargeIsRefusedAtOnce) {
    if (!fs::exists(ESCAPEPACK_BIN)) GTEST_SKIP() << "escapepack is not built";
    DataDir dir;
    std::vector<OddPath> cases = oddPaths(dir);
    fs::path large = dir.path() / "large.ini";
    // 2u << 20 is 2097152 characters, twice the limit of 1 MiB. The first line is a valid setting,
    // so a reader that stopped at the limit and kept what it had would take `large` as the value.
    std::ofstream(large) << "bta = large\n" << std::string(2u << 20, '#') << "\n";
    cases.push_back({"TooLarge", large.string(), "larger than 1 MiB"});
    for (const OddPath& c : cases) {
        std::string out, trace;
        int code = runHeadless(ESCAPEPACK_BIN, dir, "expect shell.bta \"\"\n", c.path, out, trace);
        // Unlike an unreadable script, refused settings do not stop the app: the script still runs
        // to its end, and the refusal is found in the trace, with its reason and with the path.
        EXPECT_EQ(code, 0) << c.name << ": " << out;
        EXPECT_NE(trace.find("shell settings " + c.path + ": " + c.why), std::string::npos) << c.name << ": " << trace;
        EXPECT_NE(trace.find("shell settings: cannot read " + c.path), std::string::npos) << c.name << ": " << trace;
    }
}

// A binary copied out of the build tree, or installed, finds its settings beside itself or
// in its data folder (`../share/escapepack`), before the source tree it was built from.
TEST(Binary, ACopiedBinaryFindsItsSettingsBesideItselfOrInItsDataFolder) {
    if (!fs::exists(ESCAPEPACK_BIN)) GTEST_SKIP() << "escapepack is not built";
    struct Layout {
        const char* name;
        bool beside, dataFolder;
        const char* bta;
    };
    // Each file sets a value of its own, so the value the app reports tells which one it read. The
    // third row has both files and shows their order; the last has neither, which leaves the
    // source tree's file.
    const Layout cases[] = {
        {"Beside", true, false, "beside"},
        {"DataFolder", false, true, "data-folder"},
        {"BesideComesFirst", true, true, "beside"},
        {"SourceTreeLast", false, false, "banner-unit-placeholder"},
    };
    for (const Layout& c : cases) {
        // A new folder for each layout, or the settings written for one row would be found by the
        // next.
        DataDir dir;
        fs::path bin = dir.path() / "bin", share = dir.path() / "share" / "escapepack";
        fs::create_directories(bin);
        // Made for every layout, also where no settings go into it, so the rows without them show
        // that an empty data folder does not end the search.
        fs::create_directories(share);
        // A real copy and not a link, so the running program's own location is the new folder.
        // copy_file takes the permissions along, which keeps the copy executable.
        fs::copy_file(ESCAPEPACK_BIN, bin / "escapepack");
        if (c.beside) std::ofstream(bin / "settings.ini") << "bta = beside\n";
        if (c.dataFolder) std::ofstream(share / "settings.ini") << "bta = data-folder\n";
        std::string out, trace;
        int code = runHeadless(bin / "escapepack", dir, std::string("expect shell.bta ") + c.bta + "\n", "", out, trace);
        EXPECT_EQ(code, 0) << c.name << ": " << out << "\ntrace: " << trace;
    }
}

#if defined(ESCAPEPACK_CMAKE) && defined(ESCAPEPACK_BUILD_DIR)
TEST(Binary, InstallPutsTheSettingsWhereTheInstalledBinaryFindsThem) {
    DataDir dir;
    fs::path prefix = dir.path() / "prefix";
    std::string out;
    // Installs the existing build below a prefix in the test's folder, so nothing outside it is
    // written. The checks after this need the installed files, hence the assertions.
    ASSERT_EQ(runCommand("'" + std::string(ESCAPEPACK_CMAKE) + "' --install '" + ESCAPEPACK_BUILD_DIR + "' --prefix " + shellWord(prefix), out), 0)
        << out;
    // From prefix/bin, the folder ../share/escapepack is prefix/share/escapepack: the install
    // layout and the binary's search have to agree on this.
    fs::path bin = prefix / "bin" / "escapepack", settings = prefix / "share" / "escapepack" / "settings.ini";
    ASSERT_TRUE(fs::exists(bin)) << out;
    ASSERT_TRUE(fs::exists(settings)) << out;
    EXPECT_NE(readText(settings).find("bta = "), std::string::npos);
    // The installed binary reads the installed file, not the source tree's.
    std::ofstream(settings) << "bta = installed\n";
    // The settings now hold a value found in no other file, so the script can pass only if the
    // binary read the installed one.
    std::string trace;
    int code = runHeadless(bin, dir, "expect shell.bta installed\n", "", out, trace);
    EXPECT_EQ(code, 0) << out << "\ntrace: " << trace;
}
#endif
#endif

}  // namespace

TEST(Runner, StoreNameCannotReachOutsideTheDataDirectory) {
    DataDir dir;
    // The data folder is one level further down than usual, so `../outside` would lead from it to
    // a file that really exists, made on the next line.
    std::filesystem::create_directories(dir.path() / "inner");
    std::ofstream(dir.path() / "outside.store") << "{\"secret\":1}";
    auto options = testOptions(dir);
    options.dataDir = (dir.path() / "inner").string();
    app::HeadlessApp host(options, testroot::registerClasses);
    ASSERT_TRUE(host.start());
    Outcome r = runOn(host, "expect store ../outside empty");
    // Status 2 means that the name itself was refused. Had the file been opened and compared, the
    // expectation would have failed with 1, as its content is not empty.
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find("can never be a store name"), std::string::npos) << r.err;
}

// Opening or reading some kinds of file can wait without end, so the call is timed as well as
// checked. Each kind gets a folder and an app of its own.
TEST(Runner, ExpectStoreNeverBlocksOnAFileThatIsNotRegular) {
    for (const testutil::OddFile& c : testutil::oddFiles()) {
        DataDir dir;
        fs::path file = dir.path() / "teststore.store";
        // The odd file takes the place of the store's own file and is there before the app starts.
        ASSERT_TRUE(c.make(file)) << c.name;
        app::HeadlessApp host(testOptions(dir), testroot::registerClasses);
        ASSERT_TRUE(host.start());
        Outcome r;
        // The script's result comes back through the captured `r`, which is why it is read only
        // after this assertion has shown that the call returned.
        ASSERT_TRUE(testutil::returnsPromptly([&] { r = runOn(host, "expect store teststore empty"); }, file)) << c.name << " blocked";
        EXPECT_EQ(r.code, 1) << c.name;
        // The message has to give the full path and the kind, so whoever reads it can find the
        // file and see why it was not read.
        EXPECT_NE(r.err.find("store file " + file.string() + " is not a regular file (" + c.kind + ")"), std::string::npos)
            << c.name << ": " << r.err;
    }
}
