#pragma once

#include <string>

#include "game/application/MilestoneDto.h"
#include "game/application/TemplateLookup.h"
#include "game/labyrinth/BuilderSettings.h"
#include "game/labyrinth/FactorySettings.h"

namespace mm::game {

// One phase of a run: how fast the mouse runs, up to which run distance, which container layout
// and which templates the labyrinth draws.
struct Milestone {
    std::string Name;
    float Speed = 0.0f;
    int Distance = 0;
    std::string Properties;
    BuilderSettings Builder;
    FactorySettings Factory;

    // The record with every template name replaced by its template, lists in data order. Throws
    // std::invalid_argument when "b" or "f" is missing or a template name is unknown.
    static Milestone ToBlo(const MilestoneDto& m, const TemplateLookup& templates);
};

}  // namespace mm::game
