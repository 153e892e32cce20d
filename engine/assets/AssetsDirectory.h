#pragma once

#include <filesystem>
#include <string>

namespace mm {

// The assets folder: `override` (the value of "--assets DIR") when given, otherwise the folder
// "assets" beside the executable, or beside one of its parent folders (a build tree). Empty when
// none is there; the caller reports it.
std::filesystem::path FindAssetsDirectory(const std::string& argv0, const std::string& override);

}  // namespace mm
