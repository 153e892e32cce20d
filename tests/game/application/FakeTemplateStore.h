#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/application/LevelPreset.h"
#include "tests/support/NamedTemplate.h"

namespace mm::test {

// Hands the milestones one named template per name while it lives, and empties the milestone
// cache on both ends so that each test makes its own milestones.
class FakeTemplateStore {
public:
    FakeTemplateStore() {
        game::LevelPreset::UseTemplates(
            [this](const std::string& name) -> std::shared_ptr<const ObjectTemplate> {
                if (unknown.contains(name)) {
                    return nullptr;
                }
                auto& entry = _templates[name];
                if (!entry) {
                    entry = NamedTemplate::Make(name);
                }
                return entry;
            });
    }
    ~FakeTemplateStore() { game::LevelPreset::UseTemplates(nullptr); }
    FakeTemplateStore(const FakeTemplateStore&) = delete;
    FakeTemplateStore& operator=(const FakeTemplateStore&) = delete;

    // Names the store pretends not to know.
    std::set<std::string> unknown;

private:
    std::map<std::string, std::shared_ptr<const ObjectTemplate>> _templates;
};

}  // namespace mm::test
