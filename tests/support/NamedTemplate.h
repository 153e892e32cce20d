#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/ObjectTemplate.h"

namespace mm::test {

// A template that only has a name: enough for code that chooses templates without building them.
class NamedTemplate final : public ObjectTemplate {
public:
    explicit NamedTemplate(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const override { return _name; }
    std::unique_ptr<SceneObject> Build() const override {
        throw std::logic_error("NamedTemplate::Build: a named template cannot be built");
    }

    static std::shared_ptr<const ObjectTemplate> Make(std::string name) {
        return std::make_shared<NamedTemplate>(std::move(name));
    }

private:
    std::string _name;
};

}  // namespace mm::test
