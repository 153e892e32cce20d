#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/layercheck/CMakeCommand.h"

namespace mm::tools {

// The build's targets as the CMake files declare them: libraries (`mm_module`, `add_library`) and
// executables (`mm_tests`, `add_executable`), each owning folders of the repository, with
// the targets they link. Names that are not targets of the repository (packages) are left out.
class TargetGraph {
public:
    struct Dependency {
        std::string Name;
        bool Public = true;  // passed on to whoever links the target
    };

    struct Target {
        std::string Name;
        bool IsLibrary = false;
        std::vector<std::string> Folders;  // relative to the root, "/"-separated
        std::string DeclaredAt;            // "CMakeLists.txt:12"
        std::vector<Dependency> Dependencies;
    };

    // The commands of one CMake file; `folder` is the file's folder relative to the root.
    void Add(const std::string& file, const std::string& folder,
             const std::vector<CMakeCommand>& commands);
    // Drops what was linked or given sources but never declared. Returns the problems of the
    // declarations: two targets of one name or of one folder.
    std::vector<std::string> Finish();

    const std::map<std::string, Target>& Targets() const { return _targets; }
    const Target* Find(const std::string& name) const;
    // The target of `folder` or, failing that, of its nearest parent folder below the root.
    const Target* Owner(const std::string& folder) const;
    // The libraries `target` may use: those it links and, through them, what they pass on.
    const std::set<std::string>& Reachable(const Target& target) const;
    // One cycle through each group of libraries that depend on each other, first name last
    // again, smallest name first.
    std::vector<std::vector<std::string>> Cycles() const;

private:
    struct Declaration {
        std::string Name;
        bool IsLibrary;
        std::vector<std::string> Folders;
        std::string DeclaredAt;
    };

    void Declare(Declaration declaration);
    void Link(const CMakeCommand& command);
    std::vector<std::string> LibraryDependencies(const Target& target) const;

    std::vector<Declaration> _declarations;
    std::map<std::string, Target> _targets;
    std::map<std::string, const Target*> _owners;  // by folder
    mutable std::map<std::string, std::set<std::string>> _reachable;
};

}  // namespace mm::tools
