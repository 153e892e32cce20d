/*
 * Gives the template store its resources, then gives the level presets a lookup that passes each
 * name on to that store.
 */
#include "game/application/TemplateSetup.h"

#include "engine/assets/JsonTemplate.h"
#include "game/application/LevelPreset.h"
#include "game/labyrinth/TemplateStore.h"

namespace mm::game {

void TemplateSetup::Install(Resources& resources) {
    TemplateStore::UseResources(&resources);
    LevelPreset::UseTemplates([](const std::string& name) -> std::shared_ptr<const ObjectTemplate> {
        return TemplateStore::ByName(name);
    });
}

}  // namespace mm::game
