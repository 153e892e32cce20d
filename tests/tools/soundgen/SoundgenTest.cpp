/*
 * Checks the sound clips in two ways: a fresh run of the generator must give the committed WAV
 * files byte for byte, and the committed clips must have the expected format, length and, for the
 * loops, a seam without a click. The second test reads only committed files, so it needs no
 * generator run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "tests/support/GeneratorOutput.h"

namespace mm {
namespace {

const std::filesystem::path kAssets = MM_AUDIO_ASSETS;
const char* const kClips[] = {"whoop", "crowd", "slam", "birds", "FunkyKitchen"};

TEST(Soundgen, ReproducesTheCommittedClips) {
    const test::GeneratorOutput made(MM_SOUNDGEN);
    for (const char* clip : kClips) {
        const std::string name = std::string(clip) + ".wav";
        const std::string committed = test::GeneratorOutput::Bytes(kAssets / name);
        // An empty committed file stops the test here, so two empty results cannot pass as equal.
        ASSERT_FALSE(committed.empty()) << name << " is not committed";
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
        EXPECT_TRUE(test::GeneratorOutput::Bytes(made.Folder() / name) == committed)
            << name << " differs: run soundgen into assets/Audio and commit the result";
    }
}

// The jump from the last sample back to the first stays within the clip's own largest step
// between neighbours: the loop has no click.
bool LoopsSeamlessly(const AudioClip& clip) {
    // The clip must hold at least one sample, as front and back are read. Samples 0, 5, 9, 4 have
    // a largest step of 5 and a jump of 4, so they loop.
    const auto& data = clip.Data();
    int largest = 0;
    for (std::size_t i = 1; i < data.size(); ++i) {
        largest = std::max(largest, std::abs(data[i] - data[i - 1]));
    }
    return std::abs(data.front() - data.back()) <= largest;
}

TEST(Soundgen, ClipsAreMonoAtTheGamesRateAndTheLoopsLoop) {
    struct Case {
        const char* Name;
        float MinSeconds;
        float MaxSeconds;
        bool Loops;
    };
    for (const Case& c : {Case{"whoop", 0.1f, 0.5f, false}, Case{"crowd", 1.5f, 4, false},
                          Case{"slam", 0.3f, 1.5f, false}, Case{"birds", 1, 4, true},
                          Case{"FunkyKitchen", 30, 45, true}}) {
        const auto clip = AudioClip::LoadWav(kAssets / (std::string(c.Name) + ".wav"));
        EXPECT_EQ(clip->Name(), c.Name);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->Frequency(), 22050);
        EXPECT_GE(clip->Length(), c.MinSeconds) << c.Name;
        EXPECT_LE(clip->Length(), c.MaxSeconds) << c.Name;
        if (c.Loops) {
            EXPECT_TRUE(LoopsSeamlessly(*clip)) << c.Name;
        }
    }
}

}  // namespace
}  // namespace mm
