// The runner's commands: one table of names, argument counts and usages, and what each
// command does to the app (pointer moves through real hit testing, the clock, the simulated
// services, expectations, prints and dumps).
#pragma once

#include <ostream>

#include "app/app_host.h"
#include "app/runner/expectations.h"
#include "app/runner/lexer.h"
#include "app/runner/paths.h"

namespace app::script {

class Commands {
public:
    Commands(HeadlessApp& app, std::ostream& out);

    // Runs one line's words (at least one); throws Failure when it fails or is malformed.
    void execute(const Args& words);

private:
    struct Command {
        const char* name;
        std::size_t minArgs, maxArgs;
        const char* usage;
        void (Commands::*fn)(const Args&);
    };
    static const Command kCommands[];

    void moveTo(rt::Point to);
    rt::Point centreOf(const std::string& path) const;
    // Where a press aimed at the clip goes: the centre of its visible bounds. Fails as covered
    // when the windows of its ancestors leave nothing of it to press there.
    rt::Point pressPoint(const std::string& command, const std::string& path) const;
    rt::Point pointArgs(const Args& a) const;
    void dumpClip(const rt::Clip& c, int depth);
    std::int64_t parseWait(const Word& w) const;

    void cmdWait(const Args& a);
    void cmdFrames(const Args& a);
    void cmdWaitfor(const Args& a);
    void cmdExpect(const Args& a);
    void cmdTap(const Args& a);
    void cmdPress(const Args& a);
    void cmdRelease(const Args& a);
    void cmdMoveTo(const Args& a);
    void cmdDrag(const Args& a);
    void cmdTapAt(const Args& a);
    void cmdPressAt(const Args& a);
    void cmdReleaseAt(const Args& a);
    void cmdKey(const Args& a);
    void cmdDeactivate(const Args& a);
    void cmdActivate(const Args& a);
    void cmdNetwork(const Args& a);
    void cmdAdverts(const Args& a);
    void cmdAdvert(const Args& a);
    void cmdPrint(const Args& a);
    void cmdDump(const Args& a);
    void cmdShot(const Args& a);

    HeadlessApp& app_;
    rt::Player& player_;
    std::ostream& out_;
    ClipPaths paths_;
    Expectations expectations_;
};

}  // namespace app::script
