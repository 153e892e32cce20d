#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/layercheck/SourceFile.h"
#include "tools/layercheck/TargetGraph.h"

namespace mm::tools {

// The house rules of the repository's layers, read from its CMake files and its sources:
// - the libraries the CMake files declare form no cycle, and nothing repeats a link to hide one;
// - a file includes only from its own target and the libraries that target may use; a header of
//   no library (a test fixture, an executable's header) is checked for each target including it;
// - engine/ never includes game/ or app/, game/ never includes app/, and no engine library
//   links a game library;
// - app/ defines no component: what acts in a scene belongs in game/.
class LayerCheck {
public:
    explicit LayerCheck(std::filesystem::path root);

    // Every break of the rules as "file:line: what", sorted. Throws std::runtime_error when the
    // root or one of its files cannot be read.
    std::vector<std::string> Run();

private:
    using Target = TargetGraph::Target;

    void ReadTree();
    void ReadCMakeFile(const std::string& path);
    void CheckGraph();
    void CheckFile(const std::string& path, const Target& target, const std::string& via);
    void CheckInclude(const std::string& path, const SourceFile::Include& include,
                      const Target& target, const std::string& via);
    // A lower layer includes nothing of a higher one: engine/ below game/ below app/.
    void CheckLayer(const std::string& path, const SourceFile::Include& include);
    void CheckAppClasses();
    // The file an include names, relative to the root: from the root, else beside the includer.
    std::string Resolve(const std::string& includer, const std::string& include) const;
    bool IsComponent(const std::string& name, std::set<std::string>& seen) const;

    std::filesystem::path _root;
    TargetGraph _graph;
    std::map<std::string, SourceFile> _files;                 // by path relative to the root
    std::multimap<std::string, std::string> _bases;           // class name to base names
    std::set<std::pair<std::string, std::string>> _followed;  // target and header
    std::vector<std::string> _problems;
};

}  // namespace mm::tools
