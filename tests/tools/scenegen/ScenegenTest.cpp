/*
 * Runs the scene generator, checks that both scene files came out, then compares the output with
 * the committed assets and looks for stale files in three folders.
 */
#include <gtest/gtest.h>

#include "tests/support/GeneratorOutput.h"

namespace mm {
namespace {

TEST(Scenegen, ReproducesTheCommittedScenes) {
    const test::GeneratorOutput made(MM_SCENEGEN);
    ASSERT_TRUE(made.Files().contains("Scenes/Demo.json"));
    ASSERT_TRUE(made.Files().contains("Scenes/MousePreview.json"));
    made.ExpectCommitted(MM_ASSETS, "scenegen");
    made.ExpectNothingStale(MM_ASSETS,
                            {"Materials/Demo", "Materials/MousePreview", "Meshes/MousePreview"});
}

}  // namespace
}  // namespace mm
