#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorControllerReader.h"

namespace mm::test {

// The shape of the mouse's controller: a run blend on "Speed" (idle at 0, run at 3.5 moving 3.5
// units a second towards -z) and a jump on "Jump" of one second up and one down. Every clip also
// plays `curves` (tests of the run need none; benchmarks give the armature's keys).
inline std::shared_ptr<const AnimatorController> MouseController(
    const nlohmann::json& curves = nlohmann::json::array()) {
    const auto clip = [&curves](nlohmann::json rootMotion) {
        nlohmann::json clip = {{"length", 1}, {"curves", curves}};
        if (!rootMotion.is_null()) {
            clip["rootMotion"] = std::move(rootMotion);
        }
        return clip;
    };
    const nlohmann::json forward = {{0, 0}, {1, -3.5}};
    const nlohmann::json json = {
        {"parameters",
         {{{"name", "Speed"}, {"type", "float"}}, {{"name", "Jump"}, {"type", "bool"}}}},
        {"clips",
         {{"Idle", clip(nullptr)},
          {"Run", clip({{"z", forward}})},
          {"JumpStart", clip({{"z", forward}, {"y", {{0, 0}, {1, 1}}}})},
          {"JumpEnd", clip({{"z", forward}, {"y", {{0, 0}, {1, -1}}}})}}},
        {"layers",
         {{{"name", "Base Layer"},
           {"defaultState", "Move"},
           {"states",
            {{{"name", "Move"},
              {"loop", true},
              {"blendTree",
               {{"parameter", "Speed"},
                {"motions",
                 {{{"clip", "Idle"}, {"threshold", 0}}, {{"clip", "Run"}, {"threshold", 3.5}}}}}},
              {"transitions",
               {{{"to", "JumpStart"},
                 {"duration", 0},
                 {"conditions", {{{"parameter", "Jump"}, {"mode", "if"}}}}}}}},
             {{"name", "JumpStart"},
              {"clip", "JumpStart"},
              {"transitions", {{{"to", "JumpEnd"}, {"exitTime", 1}, {"duration", 0}}}}},
             {{"name", "JumpEnd"},
              {"clip", "JumpEnd"},
              {"transitions", {{{"to", "Move"}, {"exitTime", 1}, {"duration", 0}}}}}}}}}}};
    return AnimatorControllerReader::Read(json, "Mouse.json", "Mouse");
}

}  // namespace mm::test
