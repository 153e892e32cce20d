/*
 * Shared base for the labyrinth tests: it starts a headless engine, collects log messages while a
 * test runs, and offers helpers for weighted lists and for reading the builder's chain.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/LabyrinthBuilder.h"
#include "tests/support/LabyrinthTemplates.h"

namespace mm::test {

// A headless engine, templates made in code and the log's messages of one test.
class LabyrinthTestFixture : public ::testing::Test {
protected:
    LabyrinthTestFixture() {
        // The listener captures `this`, so the destructor has to remove it before the members go.
        // Warnings get their own list; all other kinds land in `errors`.
        _listener = Log::OnMessageReceived().AddListener(
            [this](const std::string& message, const std::string&, LogKind kind) {
                (kind == LogKind::Warning ? warnings : errors).push_back(message);
            });
        Log::SetConsoleEnabled(false);
    }
    ~LabyrinthTestFixture() override {
        Log::OnMessageReceived().RemoveListener(_listener);
        // The console setting is global and would otherwise stay off for later tests.
        Log::SetConsoleEnabled(true);
    }

    static game::WeightedTemplateList One(std::shared_ptr<const ObjectTemplate> original,
                                          int weight = 1) {
        return {{std::move(original), weight}};
    }

    static game::BuilderSettings Boxes(game::WeightedTemplateList list) {
        return {std::move(list)};
    }

    // Plain pointers in the builder's order; they are good only until a builder call removes a
    // box, so take the chain anew after each change.
    std::vector<game::LabyrinthBox*> Chain() const {
        std::vector<game::LabyrinthBox*> boxes;
        for (const auto& box : builder.LabyrinthBoxes()) {
            boxes.push_back(box.Get());
        }
        return boxes;
    }

    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    // Comes before the templates and the builder, so it is built first and destroyed last.
    HeadlessRunner runner;
    LabyrinthTemplates templates;
    game::LabyrinthBuilder builder;

private:
    ListenerId _listener;
};

}  // namespace mm::test
