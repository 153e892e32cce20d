#pragma once

#include <string>

namespace mm::tools {

// One file of the generator's output: its path below the assets folder and its text.
struct GeneratedFile {
    std::string Path;
    std::string Text;
};

}  // namespace mm::tools
