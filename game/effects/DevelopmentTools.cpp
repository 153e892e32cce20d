/*
 * Builds the tools from their template and hands them to the scene manager to outlive scene loads.
 * Reading and instantiating share one try block, so a standard exception from either ends up in
 * the log.
 */
#include "game/effects/DevelopmentTools.h"

#include <exception>

#include "engine/assets/AssetStore.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace mm::game {

void DevelopmentTools::Install(AssetStore& assets) {
    try {
        SceneObject& tools = Instantiate(*assets.Get<JsonTemplate>(TemplateName));
        SceneManager::Current().DontDestroyOnLoad(tools);
    } catch (const std::exception& e) {
        Log::Exception(e, "DevelopmentTools");
    }
}

}  // namespace mm::game
