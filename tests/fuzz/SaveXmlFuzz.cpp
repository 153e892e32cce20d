// The save-file XML reader on arbitrary bytes. It may refuse them with std::runtime_error and
// nothing else; a record it accepts must be written without error and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/application/XmlSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using mm::game::UserDataDal;
    using mm::game::XmlSerializer;
    UserDataDal record;
    try {
        record = XmlSerializer::Deserialize<UserDataDal>(
            std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (XmlSerializer::Deserialize<UserDataDal>(XmlSerializer::Serialize(record)) != record) {
        std::abort();
    }
    return 0;
}
