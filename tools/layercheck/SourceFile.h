#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mm::tools {

// What the layer rules read of a C++ file: its quoted includes and the classes it defines with
// their bases.
struct SourceFile {
    struct Include {
        int Line = 0;
        std::string Path;  // as written
    };

    struct ClassHead {
        int Line = 0;
        std::string Name;
        std::vector<std::string> Bases;  // without access, namespaces and template arguments
    };

    std::vector<Include> Includes;
    std::vector<ClassHead> Classes;

    static bool IsSource(const std::filesystem::path& path);
    static SourceFile Parse(const std::string& text);
};

}  // namespace mm::tools
