/*
 * Checks a source tree against its layering: engine below game below app, with includes matched by
 * links. Run first reads the whole tree, because the checks look up files, targets and base
 * classes that may be declared anywhere in it. It then checks the library graph, each file's
 * includes against the target that owns its folder, each include against the layer order, and the
 * classes in app/. Findings gather in _problems as text, while an unreadable file or CMake syntax
 * error throws and ends the run.
 */
#include "tools/layercheck/LayerCheck.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/layercheck/CMakeCommand.h"

namespace mm::tools {

namespace {

namespace fs = std::filesystem;

// A file directly in the root has the folder "".
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

bool IsUnder(const std::string& path, const std::string& folder) {
    // The added slash keeps a folder such as "engine2" from counting as "engine".
    return path.starts_with(folder + "/");
}

// The layers from the bottom; what lies outside them (tests, tools, benchmarks) is in none.
constexpr std::array<const char*, 3> kLayers = {"engine", "game", "app"};

// A higher index is a higher layer; -1 means the path is in no layer, and callers must test for it
// before comparing.
int LayerOf(const std::string& path) {
    for (std::size_t i = 0; i < kLayers.size(); ++i) {
        if (IsUnder(path, kLayers[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Build trees (they hold copies and generated files) and hidden folders are not the sources.
bool IsSkipped(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return name.starts_with(".") || fs::exists(entry.path() / "CMakeCache.txt");
}

std::string Chain(const std::vector<std::string>& names) {
    std::string chain;
    for (const std::string& name : names) {
        chain += (chain.empty() ? "" : " -> ") + name;
    }
    return chain;
}

}  // namespace

LayerCheck::LayerCheck(fs::path root) : _root(std::move(root)) {}

std::vector<std::string> LayerCheck::Run() {
    if (!fs::is_regular_file(_root / "CMakeLists.txt")) {
        throw std::runtime_error(_root.string() + " holds no CMakeLists.txt");
    }
    ReadTree();
    CheckGraph();
    for (const auto& [path, file] : _files) {
        // Files in folders without an owning target skip this check, but the layer check below
        // still covers them.
        if (const Target* owner = _graph.Owner(FolderOf(path))) {
            CheckFile(path, *owner, "");
        }
    }
    for (const auto& [path, file] : _files) {
        for (const SourceFile::Include& include : file.Includes) {
            CheckLayer(path, include);
        }
    }
    CheckAppClasses();
    std::sort(_problems.begin(), _problems.end());
    _problems.erase(std::unique(_problems.begin(), _problems.end()), _problems.end());
    return _problems;
}

void LayerCheck::ReadTree() {
    std::vector<std::string> cmakeFiles;
    for (auto entry = fs::recursive_directory_iterator(_root);
         entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->is_directory() && IsSkipped(*entry)) {
            // Without this the iterator would still descend into the skipped folder; `continue`
            // alone passes over just its own entry.
            entry.disable_recursion_pending();
            continue;
        }
        const fs::path& path = entry->path();
        const std::string relative = path.lexically_relative(_root).generic_string();
        if (path.filename() == "CMakeLists.txt") {
            cmakeFiles.push_back(relative);
        } else if (entry->is_regular_file() && SourceFile::IsSource(path)) {
            _files.emplace(relative, SourceFile::Parse(Text(path)));
        }
    }
    // Directory iteration has no specified order, so sorting gives the graph the same input on
    // each machine.
    std::sort(cmakeFiles.begin(), cmakeFiles.end());
    for (const std::string& path : cmakeFiles) {
        ReadCMakeFile(path);
    }
    for (std::string& problem : _graph.Finish()) {
        _problems.push_back(std::move(problem));
    }
    // Bases are stored under the bare class name, so classes that share a name also share their
    // bases.
    for (const auto& [path, file] : _files) {
        for (const SourceFile::ClassHead& head : file.Classes) {
            for (const std::string& base : head.Bases) {
                _bases.emplace(head.Name, base);
            }
        }
    }
}

void LayerCheck::ReadCMakeFile(const std::string& path) {
    std::vector<CMakeCommand> commands;
    try {
        commands = CMakeCommand::Read(Text(_root / path));
    } catch (const std::runtime_error& e) {
        // The parser knows only the line, so the file's path is added here.
        throw std::runtime_error(path + ": " + e.what());
    }
    _graph.Add(path, FolderOf(path), commands);
    for (const CMakeCommand& command : commands) {
        if (std::find(command.Arguments.begin(), command.Arguments.end(),
                      "LINK_INTERFACE_MULTIPLICITY") != command.Arguments.end()) {
            _problems.push_back(path + ":" + std::to_string(command.Line) +
                                ": LINK_INTERFACE_MULTIPLICITY repeats links to hide a library "
                                "cycle: break the cycle instead");
        }
    }
}

void LayerCheck::CheckGraph() {
    for (const auto& cycle : _graph.Cycles()) {
        _problems.push_back(_graph.Find(cycle.front())->DeclaredAt +
                            ": the libraries depend on each other in a cycle: " + Chain(cycle));
    }
    for (const auto& [name, target] : _graph.Targets()) {
        for (const std::string& folder : target.Folders) {
            if (target.IsLibrary && !fs::is_directory(_root / folder)) {
                _problems.push_back(target.DeclaredAt + ": the folder \"" + folder + "\" of " +
                                    name + " does not exist");
            }
        }
        // The order of the tests matters: front() is reached for libraries only, and a library
        // needs at least one folder for it.
        if (!target.IsLibrary || !IsUnder(target.Folders.front(), "engine")) {
            continue;
        }
        for (const TargetGraph::Dependency& dependency : target.Dependencies) {
            const Target& used = *_graph.Find(dependency.Name);
            if (used.IsLibrary && IsUnder(used.Folders.front(), "game")) {
                _problems.push_back(target.DeclaredAt + ": the engine library " + name +
                                    " links the game library " + used.Name +
                                    ": engine/ never uses game/");
            }
        }
    }
}

// `via` is the file of the target through which a followed header was first reached, or empty for
// the target's own files. The lookup cannot miss, since paths come from _files or from Resolve,
// which returns only its keys.
void LayerCheck::CheckFile(const std::string& path, const Target& target, const std::string& via) {
    for (const SourceFile::Include& include : _files.at(path).Includes) {
        CheckInclude(path, include, target, via);
    }
}

void LayerCheck::CheckInclude(const std::string& path, const SourceFile::Include& include,
                              const Target& target, const std::string& via) {
    const std::string resolved = Resolve(path, include.Path);
    if (resolved.empty() || (LayerOf(path) >= 0 && LayerOf(resolved) > LayerOf(path))) {
        return;  // not the repository's, or the layer rule's to report
    }
    const Target* owner = _graph.Owner(FolderOf(resolved));
    if (owner == &target) {
        return;
    }
    if (owner == nullptr || !owner->IsLibrary) {
        // A header of no library (a test fixture, an executable's) becomes part of each target
        // that includes it.
        if (_followed.emplace(target.Name, resolved).second) {
            CheckFile(resolved, target, via.empty() ? path : via);
        }
    } else if (!_graph.Reachable(target).contains(owner->Name)) {
        _problems.push_back(path + ":" + std::to_string(include.Line) + ": #include \"" +
                            include.Path + "\" reaches " + owner->Name + ", which " + target.Name +
                            " does not link (" + target.DeclaredAt + ")" +
                            (via.empty() ? "" : " (included through " + via + ")"));
    }
}

void LayerCheck::CheckLayer(const std::string& path, const SourceFile::Include& include) {
    const int layer = LayerOf(path);
    const std::string resolved = Resolve(path, include.Path);
    // An include that matches no file is judged by its written path, so engine code naming a game/
    // header is reported even if that header does not exist.
    const int reached = LayerOf(resolved.empty() ? include.Path : resolved);
    if (layer >= 0 && reached > layer) {
        _problems.push_back(path + ":" + std::to_string(include.Line) + ": #include \"" +
                            include.Path + "\": " + kLayers[layer] + "/ never includes " +
                            kLayers[reached] + "/");
    }
}

void LayerCheck::CheckAppClasses() {
    for (const auto& [path, file] : _files) {
        if (!IsUnder(path, "app")) {
            continue;
        }
        for (const SourceFile::ClassHead& head : file.Classes) {
            // A fresh set for each class, since names visited for one class must not cut short the
            // search for the next.
            std::set<std::string> seen;
            if (IsComponent(head.Name, seen)) {
                _problems.push_back(path + ":" + std::to_string(head.Line) + ": " + head.Name +
                                    " is a component: what acts in a scene belongs in game/, "
                                    "app/ only sets up and runs the engine");
            }
        }
    }
}

// Tries the path from the root first, then from the includer's folder. Normalising matters because
// the keys of _files hold no "..": "../Fix.h" included from tests/a/T.cpp becomes tests/Fix.h. An
// empty result means the file is not among the sources read, as with system headers.
std::string LayerCheck::Resolve(const std::string& includer, const std::string& include) const {
    for (const fs::path& candidate : {fs::path(include), fs::path(FolderOf(includer)) / include}) {
        const std::string relative = candidate.lexically_normal().generic_string();
        if (_files.contains(relative)) {
            return relative;
        }
    }
    return "";
}

// Searches depth first through the recorded bases until it meets "Component". `seen` stops it from
// looping when names refer back to each other, and spares a shared base a second visit.
bool LayerCheck::IsComponent(const std::string& name, std::set<std::string>& seen) const {
    if (name == "Component") {
        return true;
    }
    if (!seen.insert(name).second) {
        return false;
    }
    const auto [first, last] = _bases.equal_range(name);
    return std::any_of(first, last,
                       [&](const auto& base) { return IsComponent(base.second, seen); });
}

}  // namespace mm::tools
