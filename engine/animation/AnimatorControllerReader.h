#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/AnimatorController.h"

namespace mm {

class AssetStore;

// Reads controller assets ("Animations/<name>.json", format in assets/README.md). Every fault
// throws a LoadError naming the file, the path inside the asset ("layers/Base Layer/states/Jump")
// and the field.
class AnimatorControllerReader {
public:
    static constexpr const char* Folder = "Animations/";
    static constexpr const char* Extension = ".json";

    static std::shared_ptr<AnimatorController> Read(const nlohmann::json& json, std::string file,
                                                    std::string name);

    // Lets `store` load controllers by asset name.
    static void AddLoader(AssetStore& store);
};

}  // namespace mm
