// layercheck ROOT: checks the layer rules of the repository at ROOT
// (docs/layers.md). Prints each break as "file:line: what" and exits 1 when there is one.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/layercheck/LayerCheck.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: layercheck ROOT\n");
        return 2;
    }
    try {
        const auto problems = mm::tools::LayerCheck(argv[1]).Run();
        for (const std::string& problem : problems) {
            std::printf("%s\n", problem.c_str());
        }
        if (!problems.empty()) {
            std::fprintf(stderr, "layercheck: %zu breaks of the layer rules (docs/layers.md)\n",
                         problems.size());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "layercheck: %s\n", e.what());
        return 2;
    }
    return 0;
}
