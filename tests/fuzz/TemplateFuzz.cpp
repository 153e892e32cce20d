// Templates and scenes as JSON, read with every component the game registers and with the
// game's own assets for the templates they nest. Each input is read both as a template and as a
// scene file; the readers may refuse it with a LoadError, or with the SettingError of a name
// that is no asset, and nothing else. What they accept is built.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameSetup.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"

namespace {

constexpr const char* InputName = "FuzzInput";

// An assets folder of the game's folders (linked) beside the input file, which it also holds as
// a scene file.
class FuzzAssets {
public:
    FuzzAssets()
        : _root(std::filesystem::temp_directory_path() /
                ("mm-template-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "Scenes");
        for (const auto& entry : std::filesystem::directory_iterator(MM_ASSETS)) {
            if (entry.path().filename() != "Scenes") {
                std::filesystem::create_directory_symlink(entry.path(),
                                                          _root / entry.path().filename());
            }
        }
        const std::string file = std::string(InputName) + ".json";
        std::filesystem::create_symlink("../" + file, _root / "Scenes" / file);
    }
    ~FuzzAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    const std::filesystem::path& Root() const { return _root; }
    void Write(const std::uint8_t* data, std::size_t size) const {
        std::ofstream(_root / (std::string(InputName) + ".json"),
                      std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    std::filesystem::path _root;
};

struct World {
    World() : setup(assets.Root(), {}) { mm::Log::SetConsoleEnabled(false); }

    mm::HeadlessRunner runner;
    FuzzAssets assets;
    mm::app::GameSetup setup;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    world.assets.Write(data, size);
    try {
        static_cast<void>(
            mm::JsonTemplate::Load(InputName, world.setup.Registry(), world.setup.Assets()));
    } catch (const mm::LoadError&) {
    } catch (const mm::SettingError&) {
    }
    try {
        const mm::TemplateReader reader(world.setup.Registry(), world.setup.Assets());
        static_cast<void>(mm::SceneFile::Read(InputName, reader));
    } catch (const mm::LoadError&) {
    } catch (const mm::SettingError&) {
    }
    return 0;
}
