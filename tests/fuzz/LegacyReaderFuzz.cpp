// The legacy save-file reader on arbitrary bytes: it may refuse them with std::runtime_error
// and nothing else; any other exception, crash, leak or hang is a finding.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "game/application/BinarySerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        static_cast<void>(
            mm::game::BinarySerializer::Deserialize<mm::game::legacy::Settings>(bytes));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
