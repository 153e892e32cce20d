#pragma once

#include <memory>
#include <vector>

#include "engine/assets/ObjectDefinition.h"

namespace mm {

class Component;
class SceneObject;

// Builds a detached tree from a definition. The whole structure is made first and the settings
// applied afterwards, so that paths inside the tree resolve in the new tree, each from the root
// of the template that wrote it.
class TemplateBuilder {
public:
    [[nodiscard]] static std::unique_ptr<SceneObject> Build(const ObjectDefinition& definition);

private:
    struct Pending {
        Component* Target;
        const SettingApplier* Apply;
        SceneObject* Root;
    };

    static std::unique_ptr<SceneObject> BuildObject(const ObjectDefinition& definition,
                                                    SceneObject* root,
                                                    std::vector<Pending>& pending);
    static void AddComponents(const std::vector<ComponentDefinition>& components,
                              SceneObject& object, SceneObject& root,
                              std::vector<Pending>& pending);
    static void ApplyOverride(const OverrideDefinition& change, SceneObject& instance,
                              SceneObject& root, std::vector<Pending>& pending);
};

}  // namespace mm
