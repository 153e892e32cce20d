/*
 * Builds the graph of the build's targets from parsed CMake commands and answers which target owns
 * a folder, which libraries a target may use and where libraries form cycles. Add runs for each
 * CMake file and only collects, because a link may come before the declaration it refers to.
 * Finish then settles the declarations, drops unknown names and fills the folder index; the
 * queries rely on that and use what Find returns without a null check. Reachable caches its
 * answers, so nothing may be added once queries have begun.
 */
#include "tools/layercheck/TargetGraph.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace mm::tools {

namespace {

// Variable references and generator expressions name nothing that can be read here.
bool IsLiteral(const std::string& argument) {
    return !argument.empty() && argument.find('$') == std::string::npos;
}

bool IsScopeKeyword(const std::string& argument) {
    return argument == "PRIVATE" || argument == "PUBLIC" || argument == "INTERFACE" ||
           argument == "LINK_PRIVATE" || argument == "LINK_PUBLIC";
}

// Gives each folder one spelling, so that it can serve as a map key: "engine/./core/" becomes
// "engine/core", and the root, ".", becomes "".
std::string Normal(const std::string& path) {
    std::string normal = std::filesystem::path(path).lexically_normal().generic_string();
    while (!normal.empty() && normal.back() == '/') {
        normal.pop_back();
    }
    return normal == "." ? "" : normal;
}

// An empty folder is the root; putting "/" after it would turn a relative path into an absolute
// one.
std::string Join(const std::string& folder, const std::string& path) {
    return Normal(folder.empty() ? path : folder + "/" + path);
}

// A path without a slash gives "", which is also what ends the climb in Owner.
std::string Parent(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The folder of an add_executable or add_library: that of its first source named outright, else
// the CMake file's own (sources found by a glob there).
std::string SourceFolder(const CMakeCommand& command, const std::string& folder) {
    // Argument 0 is the target's name. The dot tells a file from a keyword such as STATIC: in the
    // folder "tools/x", the source "src/a.cpp" gives "tools/x/src".
    for (std::size_t i = 1; i < command.Arguments.size(); ++i) {
        const std::string& argument = command.Arguments[i];
        if (IsLiteral(argument) && argument.find('.') != std::string::npos) {
            return Parent(Join(folder, argument));
        }
    }
    return folder;
}

// The folders of mm_module or mm_tests: one, or a CMake list of several ("a;b").
std::vector<std::string> Folders(const std::string& argument) {
    std::vector<std::string> folders;
    std::size_t start = 0;
    for (std::size_t end; (end = argument.find(';', start)) != std::string::npos; start = end + 1) {
        folders.push_back(Normal(argument.substr(start, end - start)));
    }
    // The last piece has no ';' after it, so the loop leaves it over; for a single folder it is
    // the whole argument.
    folders.push_back(Normal(argument.substr(start)));
    return folders;
}

// Such targets compile no sources of their own here, so they are not declared and own no folder.
bool IsImportedOrAlias(const CMakeCommand& command) {
    return std::any_of(command.Arguments.begin(), command.Arguments.end(),
                       [](const std::string& a) { return a == "IMPORTED" || a == "ALIAS"; });
}

}  // namespace

void TargetGraph::Add(const std::string& file, const std::string& folder,
                      const std::vector<CMakeCommand>& commands) {
    for (const CMakeCommand& command : commands) {
        const auto& arguments = command.Arguments;
        if (arguments.empty() || !IsLiteral(arguments[0])) {
            continue;
        }
        const std::string at = file + ":" + std::to_string(command.Line);
        const bool module = command.Name == "mm_module";
        if ((module || command.Name == "mm_tests") && arguments.size() >= 2) {
            Declare({arguments[0], module, Folders(arguments[1]), at});
            Link(command);
        } else if ((command.Name == "add_executable" || command.Name == "add_library") &&
                   !IsImportedOrAlias(command)) {
            Declare(
                {arguments[0], command.Name == "add_library", {SourceFolder(command, folder)}, at});
        } else if (command.Name == "target_link_libraries") {
            Link(command);
        }
    }
}

void TargetGraph::Declare(Declaration declaration) {
    // The entry may already exist from an earlier Link and keeps its dependencies. The name is
    // read before the next line moves the declaration away.
    _targets[declaration.Name].Name = declaration.Name;
    _declarations.push_back(std::move(declaration));
}

// May create the entry of a target that is declared later or not at all; Finish removes the
// latter.
void TargetGraph::Link(const CMakeCommand& command) {
    Target& target = _targets[command.Arguments[0]];
    target.Name = command.Arguments[0];
    // mm_module and mm_tests take NAME DIR, then what they link; the old signature of
    // target_link_libraries passes everything on.
    const bool isModule = command.Name == "mm_module";
    const std::size_t first = command.Name == "target_link_libraries" ? 1 : 2;
    // Without a keyword, what mm_tests links stays private, while the other two pass it on. A
    // keyword holds until the next one: `target_link_libraries(a PRIVATE b PUBLIC c)` records b as
    // private and c as public.
    bool isPublic = isModule || command.Name == "target_link_libraries";
    for (std::size_t i = first; i < command.Arguments.size(); ++i) {
        const std::string& argument = command.Arguments[i];
        if (IsScopeKeyword(argument)) {
            isPublic = argument != "PRIVATE" && argument != "LINK_PRIVATE";
        } else if (IsLiteral(argument)) {
            target.Dependencies.push_back({argument, isPublic});
        }
    }
}

std::vector<std::string> TargetGraph::Finish() {
    std::vector<std::string> problems;
    std::map<std::string, const Declaration*> declared;
    for (const Declaration& declaration : _declarations) {
        // emplace keeps the first declaration of a name; a later one only yields a problem, and
        // its folders are ignored. The pointers into _declarations hold because the vector does
        // not change during the loop.
        const auto [earlier, fresh] = declared.emplace(declaration.Name, &declaration);
        if (!fresh) {
            problems.push_back(declaration.DeclaredAt + ": the target " + declaration.Name +
                               " is declared again (first at " + earlier->second->DeclaredAt + ")");
            continue;
        }
        Target& target = _targets[declaration.Name];
        target.IsLibrary = declaration.IsLibrary;
        target.Folders = declaration.Folders;
        target.DeclaredAt = declaration.DeclaredAt;
    }
    // Undeclared targets must go first: the loop below tests dependencies against what is left,
    // and _owners takes pointers to entries that must not be erased afterwards.
    std::erase_if(_targets, [&](const auto& entry) { return !declared.contains(entry.first); });
    for (auto& [name, target] : _targets) {
        std::erase_if(target.Dependencies,
                      [&](const Dependency& d) { return !_targets.contains(d.Name); });
        for (const std::string& folder : target.Folders) {
            // The map runs in name order, so of two targets with one folder the smaller name keeps
            // it. The pointers stay valid as std::map does not move its entries, but a copy of the
            // graph would still point into the original.
            const auto [owner, fresh] = _owners.emplace(folder, &target);
            if (!fresh) {
                problems.push_back(target.DeclaredAt + ": " + name + " and " + owner->second->Name +
                                   " (" + owner->second->DeclaredAt + ") both take the folder \"" +
                                   folder + "\"");
            }
        }
    }
    return problems;
}

const TargetGraph::Target* TargetGraph::Find(const std::string& name) const {
    const auto found = _targets.find(name);
    return found == _targets.end() ? nullptr : &found->second;
}

const TargetGraph::Target* TargetGraph::Owner(const std::string& folder) const {
    // Climbs from "engine/render/gl" to "engine/render" to "engine" and stops at "", so a target
    // declared at the root itself is not returned.
    for (std::string at = folder; !at.empty(); at = Parent(at)) {
        if (const auto found = _owners.find(at); found != _owners.end()) {
            return found->second;
        }
    }
    return nullptr;
}

std::vector<std::string> TargetGraph::LibraryDependencies(const Target& target) const {
    std::vector<std::string> libraries;
    for (const Dependency& dependency : target.Dependencies) {
        if (Find(dependency.Name)->IsLibrary) {
            libraries.push_back(dependency.Name);
        }
    }
    return libraries;
}

// Direct links all count, private ones too; beyond them only public links are followed. If a links
// b, and b links c publicly and d privately, a reaches b and c but not d. The returned reference
// points into the cache and outlives later calls.
const std::set<std::string>& TargetGraph::Reachable(const Target& target) const {
    if (const auto known = _reachable.find(target.Name); known != _reachable.end()) {
        return known->second;
    }
    std::set<std::string> reached;
    std::vector<std::string> open = LibraryDependencies(target);
    while (!open.empty()) {
        const std::string name = open.back();
        open.pop_back();
        // A name already reached is not expanded again, which also ends the walk when the
        // libraries form a cycle.
        if (!reached.insert(name).second) {
            continue;
        }
        for (const Dependency& dependency : Find(name)->Dependencies) {
            if (dependency.Public && Find(dependency.Name)->IsLibrary) {
                open.push_back(dependency.Name);
            }
        }
    }
    return _reachable[target.Name] = std::move(reached);
}

std::vector<std::vector<std::string>> TargetGraph::Cycles() const {
    // Tarjan's strongly connected components over the libraries, in name order.
    struct Mark {
        int Index = -1;
        int Low = 0;
        bool OnStack = false;
    };
    std::map<std::string, Mark> marks;
    std::vector<std::string> stack;
    std::vector<std::set<std::string>> groups;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        Mark& mark = marks[name];
        mark.Index = mark.Low = next++;
        mark.OnStack = true;
        stack.push_back(name);
        for (const std::string& to : LibraryDependencies(*Find(name))) {
            // Looking up an unseen library creates its mark with Index -1, which means not visited
            // yet.
            if (marks[to].Index < 0) {
                visit(to);
                marks[name].Low = std::min(marks[name].Low, marks[to].Low);
            } else if (marks[to].OnStack) {
                // A library no longer on the stack belongs to a finished group and must not lower
                // this one's mark.
                marks[name].Low = std::min(marks[name].Low, marks[to].Index);
            }
        }
        // Low below Index means an earlier library on the stack can be reached, so that one closes
        // the group. When they are equal, everything from the stack's top down to this name is one
        // group.
        if (marks[name].Low != marks[name].Index) {
            return;
        }
        std::set<std::string> group;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            marks[member].OnStack = false;
            group.insert(member);
        } while (member != name);
        const auto deps = LibraryDependencies(*Find(name));
        // A group of one is a cycle only if the library links itself.
        if (group.size() > 1 || std::find(deps.begin(), deps.end(), name) != deps.end()) {
            groups.push_back(std::move(group));
        }
    };
    for (const auto& [name, target] : _targets) {
        if (target.IsLibrary && marks[name].Index < 0) {
            visit(name);
        }
    }

    // Within each group, the shortest way from its first member back to it.
    std::vector<std::vector<std::string>> cycles;
    for (const auto& group : groups) {
        const std::string& start = *group.begin();
        std::map<std::string, std::string> cameFrom;
        std::vector<std::string> frontier{start};
        std::string last;
        // Goes breadth first, so the first return to `start` is a shortest one. `start` is not in
        // cameFrom at the outset, which lets the search reach it again. An empty `last` can mean
        // "not found" because target names are never empty.
        while (last.empty() && !frontier.empty()) {
            std::vector<std::string> ahead;
            for (const std::string& at : frontier) {
                for (const std::string& to : LibraryDependencies(*Find(at))) {
                    if (!group.contains(to) || cameFrom.contains(to)) {
                        continue;
                    }
                    cameFrom[to] = at;
                    if (to == start) {
                        last = at;
                    }
                    ahead.push_back(to);
                }
            }
            frontier = std::move(ahead);
        }
        std::vector<std::string> cycle{start};
        // Walks back from the last member, inserting each right after `start`. For a to b to c to
        // a, `last` is c: {a, c}, then {a, b, c}, then a is appended. A self-link has `last` equal
        // to `start` and gives {a, a}.
        for (std::string at = last; at != start; at = cameFrom[at]) {
            cycle.insert(cycle.begin() + 1, at);
        }
        cycle.push_back(start);
        cycles.push_back(std::move(cycle));
    }
    return cycles;
}

}  // namespace mm::tools
