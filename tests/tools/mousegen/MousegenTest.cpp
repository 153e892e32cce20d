/*
 * Runs the mouse generator, checks that it wrote the model and its animations, then compares the
 * output with the committed assets and looks for stale files.
 */
#include <gtest/gtest.h>

#include "tests/support/GeneratorOutput.h"

namespace mm {
namespace {

TEST(Mousegen, ReproducesTheCommittedMouse) {
    const test::GeneratorOutput made(MM_MOUSEGEN);
    ASSERT_TRUE(made.Files().contains("Models/Mouse/Mouse.json"));
    ASSERT_TRUE(made.Files().contains("Animations/Mouse.json"));
    made.ExpectCommitted(MM_ASSETS, "mousegen");
    made.ExpectNothingStale(MM_ASSETS, {"Meshes/Mouse", "Materials/Mouse", "Models/Mouse"});
}

}  // namespace
}  // namespace mm
