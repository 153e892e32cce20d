// soundgen FOLDER: writes the game's five sound clips into FOLDER as WAV files.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "tools/soundgen/FunkGroove.h"
#include "tools/soundgen/SoundEffects.h"
#include "tools/soundgen/Track.h"
#include "tools/soundgen/WavWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen FOLDER\n");
        return 2;
    }
    using namespace mm::tools;
    // Pairs a file name with the function that renders it. The function runs only when the loop
    // reaches its entry, so one clip's samples are in memory at a time.
    const std::pair<const char*, std::function<std::vector<double>()>> clips[] = {
        {"whoop.wav", SoundEffects::Whoop},       {"crowd.wav", SoundEffects::Crowd},
        {"slam.wav", SoundEffects::Slam},         {"birds.wav", SoundEffects::Birds},
        {"FunkyKitchen.wav", FunkGroove::Render},
    };
    try {
        const std::filesystem::path folder = argv[1];
        // Creates missing parent folders as well and accepts a folder that already exists.
        std::filesystem::create_directories(folder);
        for (const auto& [name, render] : clips) {
            // An exception from rendering or writing ends the loop with exit code 1; clips written
            // before it stay on disk.
            WavWriter::WriteMono16(folder / name, Track::SampleRate, render());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
