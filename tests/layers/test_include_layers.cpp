// The layers of the pack as its includes show them: each module includes only its own files
// and the layers below it. The runtime knows nothing above it; the contract stands on the
// runtime alone; inside the template the document base knows neither the families nor the
// two game kinds, the families know only the document base, and the room and select kinds
// each know the document base and the families but not each other; the shell and the games
// meet only through the contract; no game includes another. The app wires everything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kTemplate = {"template/document", "template/families", "template/room",
                                         "template/select"};

// The layers each module may include besides its own files.
const std::map<std::string, std::set<std::string>>& mayInclude() {
    static const std::map<std::string, std::set<std::string>> table = [] {
        std::map<std::string, std::set<std::string>> t = {
            {"runtime", {}},
            {"contract", {"runtime"}},
            {"template/document", {"runtime", "contract"}},
            {"template/families", {"runtime", "contract", "template/document"}},
            {"template/room", {"runtime", "contract", "template/document", "template/families"}},
            {"template/select", {"runtime", "contract", "template/document", "template/families"}},
            {"shell", {"runtime", "contract"}},
            {"app", {"runtime", "contract", "shell", "game1", "game2", "game3", "game4", "game5"}},
        };
        for (int n = 1; n <= 5; ++n) {
            std::set<std::string> below = {"runtime", "contract"};
            below.insert(kTemplate.begin(), kTemplate.end());
            t["game" + std::to_string(n)] = below;
        }
        for (const auto& l : kTemplate) t["app"].insert(l);
        return t;
    }();
    return table;
}

// The layer a path from the source root lies in: its first folder, or the template's folder
// below it; "" for a file of the template outside its folders.
std::string layerOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return "";
    const std::string top = path.substr(0, slash);
    if (top != "template") return top;
    const auto next = path.find('/', slash + 1);
    return next == std::string::npos ? "" : path.substr(0, next);
}

// Why `file` may not include `included` (both from the source root), "" when it may.
std::string refusal(const std::string& file, const std::string& included) {
    const std::string from = layerOf(file), to = layerOf(included);
    const auto& table = mayInclude();
    auto rule = table.find(from);
    if (rule == table.end()) return file + " lies in no layer";
    if (to == from) return "";
    if (!table.contains(to)) return file + " includes " + included + ", which lies in no layer";
    if (!rule->second.contains(to)) return file + " (" + from + ") includes " + included + " (" + to + ")";
    return "";
}

std::vector<std::string> quotedIncludes(const fs::path& file) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> out;
    std::ifstream in(file);
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_search(line, m, include)) out.push_back(m[1]);
    return out;
}

TEST(IncludeLayers, RuleRefusesEveryUpwardOrSidewaysInclude) {
    struct Case {
        const char* file;
        const char* included;
        bool allowed;
    };
    const Case cases[] = {
        {"runtime/clip.cpp", "runtime/clip.h", true},
        {"runtime/clip.cpp", "contract/HostedGame.h", false},
        {"runtime/clip.cpp", "template/document/DocumentGame.h", false},
        {"contract/HostedGame.h", "runtime/clip.h", true},
        {"contract/HostedGame.h", "shell/Ads.h", false},
        {"template/document/DocumentGame.h", "contract/HostedGame.h", true},
        {"template/document/DocumentGame.h", "template/families/FlagClip.h", false},
        {"template/document/DocumentGame.h", "template/room/RoomGame.h", false},
        {"template/document/DocumentGame.h", "template/select/SelectGame.h", false},
        {"template/families/FlagClip.h", "template/document/FamilyHost.h", true},
        {"template/families/StageClip.cpp", "template/select/SelectGame.h", false},
        {"template/families/DropTarget.cpp", "template/room/RoomGame.h", false},
        {"template/room/RoomGame.h", "template/families/FlagClip.h", true},
        {"template/room/RoomGame.h", "template/select/SelectGame.h", false},
        {"template/select/SelectGame.h", "template/document/DocumentGame.h", true},
        {"template/select/SelectGame.h", "template/room/RoomConfig.h", false},
        {"template/select/SelectGame.h", "shell/Ads.h", false},
        {"template/select/SelectGame.h", "game4/Game4Content.h", false},
        {"template/RoomGame.h", "runtime/clip.h", false},
        {"template/room/RoomGame.h", "template/RoomConfig.h", false},
        {"shell/Ads.cpp", "contract/HostedGame.h", true},
        {"shell/Ads.cpp", "template/document/DocumentGame.h", false},
        {"shell/Ads.cpp", "game1/Game1.h", false},
        {"game2/Game2.cpp", "template/room/RoomGame.h", true},
        {"game2/Game2.cpp", "game2/Game2Tables.h", true},
        {"game2/Game2.cpp", "game3/Game3Tables.h", false},
        {"game2/Game2.cpp", "shell/Ads.h", false},
        {"app/modules.cpp", "game5/register.h", true},
        {"app/modules.cpp", "shell/Ads.h", true},
        {"app/modules.cpp", "tests/common/AppTest.h", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal(c.file, c.included).empty(), c.allowed) << c.file << " -> " << c.included;
}

TEST(IncludeLayers, SourceTreeKeepsTheLayers) {
    const fs::path root = SOURCE_DIR;
    int files = 0;
    std::vector<std::string> faults;
    for (const auto& [module, allowed] : mayInclude()) {
        (void)allowed;
        const fs::path dir = root / module;
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".inc")) continue;
            ++files;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            for (const auto& included : quotedIncludes(entry.path())) {
                const std::string why = refusal(file, included);
                if (!why.empty()) faults.push_back(why);
            }
        }
    }
    // The template's own files all lie in its folders.
    for (const auto& entry : fs::directory_iterator(root / "template")) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            faults.push_back(fs::relative(entry.path(), root).generic_string() + " lies in no layer");
    }
    EXPECT_GT(files, 100);
    for (const auto& f : faults) ADD_FAILURE() << f;
}

}  // namespace
