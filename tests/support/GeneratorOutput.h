#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/support/TemporaryDirectory.h"

namespace mm::test {

// What one of the asset generators under tools/ writes into a fresh folder, for comparing with
// what is committed under assets/.
class GeneratorOutput {
public:
    // Runs `generator` (the executable's path) with the fresh folder as its argument.
    explicit GeneratorOutput(const std::string& generator) {
        const std::string command = generator + " '" + _out.Path().string() + "'";
        if (std::system(command.c_str()) != 0) {
            throw std::runtime_error("GeneratorOutput: " + command + " failed");
        }
        _files = FilesBelow(_out.Path());
    }

    const std::filesystem::path& Folder() const { return _out.Path(); }
    // Every file written, relative to the folder.
    const std::set<std::string>& Files() const { return _files; }

    // Each written file is committed below `assets` with the same bytes; `name` is the
    // generator's, for the message that says what to run.
    void ExpectCommitted(const std::filesystem::path& assets, const std::string& name) const {
        for (const std::string& file : _files) {
            const std::filesystem::path committed = assets / file;
            ASSERT_TRUE(std::filesystem::exists(committed))
                << file << " is not committed: run " << name << " into " << assets;
            EXPECT_EQ(Bytes(_out.Path() / file), Bytes(committed))
                << file << " differs: run " << name << " into " << assets
                << " and commit the result";
        }
    }

    // Nothing lingers in the generator's own `folders` below `assets` that it no longer writes.
    void ExpectNothingStale(const std::filesystem::path& assets,
                            std::initializer_list<const char*> folders) const {
        for (const char* folder : folders) {
            for (const std::string& file : FilesBelow(assets / folder)) {
                EXPECT_TRUE(_files.contains(std::string(folder) + "/" + file))
                    << folder << "/" << file << " is committed but no longer generated";
            }
        }
    }

    static std::string Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return std::move(bytes).str();
    }

    // Every file below `root`, relative to it.
    static std::set<std::string> FilesBelow(const std::filesystem::path& root) {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                files.insert(std::filesystem::relative(entry.path(), root).generic_string());
            }
        }
        return files;
    }

private:
    TemporaryDirectory _out;
    std::set<std::string> _files;
};

}  // namespace mm::test
