// The save file with both stages fully unlocked: saving (serialize, scramble, write, flush,
// replace) and loading it, against a goal of under 1 ms each; the in-memory steps alone, to
// show what the disk costs; and reading a legacy file.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "game/application/BinarySerializer.h"
#include "game/application/PersistentData.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestVectors.h"

namespace mm::bench {
namespace {

using game::PersistentData;
using game::UserDataDal;
using game::XmlSerializer;

// Both file benchmarks pass this same value, so they construct their files from equal arguments on
// every run.
constexpr const char* s_deviceId = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

// Every level of "Forrest" and "Cardboard" unlocked, with scores of every size.
UserDataDal fullyUnlocked() {
    // The first number is the largest signed 32-bit value, which has ten digits, as many as such a
    // number can have.
    UserDataDal record{2147483647, 1000000, {}};
    for (const char* stage : {"Forrest", "Cardboard"}) {
        // Nine scores per stage, from one digit (7 and 0) to nine, which makes 18 in the whole
        // record.
        record.S.push_back({stage, {150, 400, 2500, 65536, 100000, 1000000, 123456789, 7, 0}});
    }
    return record;
}

// Each iteration is one complete Save to the same path, so after the first one a save meets the
// file left by the one before.
void BM_SaveFullyUnlockedRecord(benchmark::State& state) {
    // Declared before the file object so that it is destroyed after it.
    const test::TemporaryDirectory directory;
    PersistentData<UserDataDal> file(directory.Path() / "local.dat", true, s_deviceId);
    file.Data() = fullyUnlocked();
    for (auto _ : state) {
        if (!file.Save()) {
            // SkipWithError only marks the benchmark as failed; the loop has to be left
            // explicitly.
            state.SkipWithError("the save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveFullyUnlockedRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadFullyUnlockedRecord(benchmark::State& state) {
    const test::TemporaryDirectory directory;
    PersistentData<UserDataDal> file(directory.Path() / "local.dat", true, s_deviceId);
    file.Data() = fullyUnlocked();
    // Writes the file that the timed loop reads. It stays outside the loop so that only loading is
    // measured, and a failure here ends the benchmark before any load.
    if (!file.Save()) {
        state.SkipWithError("the save failed");
        return;
    }
    for (auto _ : state) {
        if (!file.Load()) {
            state.SkipWithError("the load failed");
            break;
        }
        // Makes the compiler treat the loaded record as used, so the work that filled it can't be
        // dropped.
        benchmark::DoNotOptimize(file.Data());
    }
}
BENCHMARK(BM_LoadFullyUnlockedRecord)->Unit(benchmark::kMicrosecond);

void BM_SerializeFullyUnlockedRecord(benchmark::State& state) {
    // Built once ahead of the loop, so the cost of filling the vectors and strings isn't counted
    // as serialization.
    const UserDataDal record = fullyUnlocked();
    for (auto _ : state) {
        benchmark::DoNotOptimize(XmlSerializer::Serialize(record));
    }
}
BENCHMARK(BM_SerializeFullyUnlockedRecord)->Unit(benchmark::kMicrosecond);

void BM_DeserializeFullyUnlockedRecord(benchmark::State& state) {
    // The input comes from Serialize itself, so a change in the written format reaches this
    // benchmark without a stored sample to update.
    const std::string xml = XmlSerializer::Serialize(fullyUnlocked());
    for (auto _ : state) {
        benchmark::DoNotOptimize(XmlSerializer::Deserialize<UserDataDal>(xml));
    }
}
BENCHMARK(BM_DeserializeFullyUnlockedRecord)->Unit(benchmark::kMicrosecond);

void BM_ReadLegacyStream(benchmark::State& state) {
    // Read into memory before timing starts; the loop measures decoding alone, with no file
    // access.
    const std::string stream = test::ReadTestVector("legacy_extradata_hs1234.nrbf");
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            game::BinarySerializer::Deserialize<game::legacy::Settings>(stream));
    }
}
BENCHMARK(BM_ReadLegacyStream)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mm::bench
