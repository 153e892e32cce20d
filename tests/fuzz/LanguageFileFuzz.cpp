// The language-file reader on arbitrary bytes. It may refuse them with a FormatError and nothing
// else; the items of a file it accepts, written out again, must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "game/localization/LocalizationData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using mm::game::LocalizationData;
    LocalizationData parsed;
    try {
        parsed =
            LocalizationData::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const LocalizationData::FormatError&) {
        return 0;
    }
    nlohmann::json items = nlohmann::json::array();
    for (const auto& item : parsed.Items) {
        items.push_back({{"Key", item.Key}, {"Value", item.Value}});
    }
    const LocalizationData again = LocalizationData::Parse(nlohmann::json{{"Items", items}}.dump());
    if (again.Items.size() != parsed.Items.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < parsed.Items.size(); ++i) {
        if (again.Items[i].Key != parsed.Items[i].Key ||
            again.Items[i].Value != parsed.Items[i].Value) {
            std::abort();
        }
    }
    return 0;
}
