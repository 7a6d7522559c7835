// A fresh folder of a test's own under the system's temporary folder, made with mkdtemp so
// that tests run at the same time never share one.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

// Makes `<tmp>/<prefix>-XXXXXX` and gives its path (empty when it cannot be made).
inline std::filesystem::path makeTempFolder(const std::string& prefix) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) return {};
    return buf.data();
}

}  // namespace apptest
