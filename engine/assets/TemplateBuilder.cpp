/*
 * Builds an object tree in two passes over a definition. BuildObject recurses through nested
 * templates, components, children and overrides, creating the structure and queueing each setting
 * with its target component and the root its paths start from. Build then applies the queue in
 * order, so an override's setting runs after the template's own and has the last word. The queue
 * holds raw pointers into the definitions and the new tree, so both must stay in place until it is
 * drained.
 */
#include "engine/assets/TemplateBuilder.h"

#include "engine/assets/BuildContext.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/assets/LoadError.h"
#include "engine/scene/SceneObject.h"

namespace mm {

namespace {

void QueueSettings(const ComponentDefinition& definition, Component& component, SceneObject& root,
                   auto& pending) {
    // `apply` must be a reference: the queue stores its address, which has to point into the
    // definition and not at a loop copy.
    for (const auto& apply : definition.Settings) {
        pending.push_back({&component, &apply, &root});
    }
}

// Returns the first match in component order, so when an object has two components of one type, an
// override reaches only the first.
Component* FindOfType(const SceneObject& object, const ComponentType& type) {
    for (const auto& component : object.Components()) {
        if (type.IsInstance(*component)) {
            return component.get();
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<SceneObject> TemplateBuilder::Build(const ObjectDefinition& definition) {
    std::vector<Pending> pending;
    auto tree = BuildObject(definition, nullptr, pending);
    // If a setting throws, for instance on a path that leads nowhere, `tree` goes out of scope and
    // the half-configured tree is destroyed.
    for (const auto& item : pending) {
        (*item.Apply)(*item.Target, BuildContext(*item.Root));
    }
    return tree;
}

// `root` is the root of the template being built; null when `definition` is that root.
std::unique_ptr<SceneObject> TemplateBuilder::BuildObject(const ObjectDefinition& definition,
                                                          SceneObject* root,
                                                          std::vector<Pending>& pending) {
    std::unique_ptr<SceneObject> object;
    if (definition.Instance) {
        // The null root makes the nested template its own tree root, so the paths written in that
        // template start at its root object and not at the outer one.
        object = BuildObject(definition.Instance->Definition(), nullptr, pending);
        object->SetName(definition.Name);
    } else {
        object = SceneObject::CreateDetached(definition.Name);
    }
    SceneObject& own = *object;
    SceneObject& treeRoot = root != nullptr ? *root : own;
    Transform& transform = own.GetTransform();
    // For an instance, an absent field leaves what the template set: with a template scale of 2
    // and only a position given here, the scale stays 2.
    if (definition.Position) {
        transform.SetLocalPosition(*definition.Position);
    }
    if (definition.Rotation) {
        transform.SetLocalRotation(*definition.Rotation);
    }
    if (definition.Scale) {
        transform.SetLocalScale(*definition.Scale);
    }
    if (definition.Active) {
        own.SetActive(*definition.Active);
    }
    // On an instance these are added to the components the template already brought. They belong
    // to the outer definition, so their paths start from `treeRoot`.
    AddComponents(definition.Components, own, treeRoot, pending);
    for (const auto& child : definition.Children) {
        own.AddChild(BuildObject(child, &treeRoot, pending));
    }
    // Comes after the children, since an override's path is looked up in the finished subtree.
    for (const auto& change : definition.Overrides) {
        ApplyOverride(change, own, treeRoot, pending);
    }
    return object;
}

void TemplateBuilder::AddComponents(const std::vector<ComponentDefinition>& components,
                                    SceneObject& object, SceneObject& root,
                                    std::vector<Pending>& pending) {
    for (const auto& definition : components) {
        Component& component = definition.Type->AddTo(object);
        component.SetEnabled(definition.Enabled);
        QueueSettings(definition, component, root, pending);
    }
}

void TemplateBuilder::ApplyOverride(const OverrideDefinition& change, SceneObject& instance,
                                    SceneObject& root, std::vector<Pending>& pending) {
    // Two starting points are in play: `change.Path` is searched from the instance, while paths
    // inside the overriding settings are resolved from `root`, the tree that wrote the override.
    SceneObject* target = BuildContext(instance).FindObject(change.Path);
    if (target == nullptr) {
        throw LoadError(change.File, change.ObjectPath, change.Field + ".path",
                        "the instance has no object \"" + change.Path + "\"");
    }
    if (change.Active) {
        target->SetActive(*change.Active);
    }
    for (std::size_t i = 0; i < change.Components.size(); ++i) {
        const ComponentDefinition& definition = change.Components[i];
        Component* component = FindOfType(*target, *definition.Type);
        // Overrides change existing components and do not add any, so a type the target lacks is
        // an error.
        if (component == nullptr) {
            throw LoadError(change.File, change.ObjectPath,
                            change.Field + ".components[" + std::to_string(i) + "].type",
                            "the object \"" + change.Path + "\" of the instance has no " +
                                definition.Type->Name());
        }
        component->SetEnabled(definition.Enabled);
        QueueSettings(definition, *component, root, pending);
    }
}

}  // namespace mm
