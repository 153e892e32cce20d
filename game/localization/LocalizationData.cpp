/*
 * Parses the JSON of a language file into a list of key and value pairs in file order, and turns
 * each fault it finds into a FormatError. Duplicate keys pass through here; it is
 * Localization::BuildTable that refuses them.
 */
#include "game/localization/LocalizationData.h"

#include <nlohmann/json.hpp>
#include <string>

namespace mm::game {

namespace {

// The returned reference points into the JSON document, so it must be copied before that document
// goes, as Parse does. The index in the message counts from 0.
const std::string& StringField(const nlohmann::json& item, const char* field, std::size_t index) {
    const auto found = item.find(field);
    if (found == item.end() || !found->is_string()) {
        throw LocalizationData::FormatError("item " + std::to_string(index) + " has no string \"" +
                                            field + "\"");
    }
    return found->get_ref<const std::string&>();
}

}  // namespace

LocalizationData LocalizationData::Parse(std::string_view text) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw FormatError(e.what());
    }
    // A top-level value that is not an object takes the end iterator, so it fails with the same
    // message as a missing list.
    const auto items = json.is_object() ? json.find("Items") : json.end();
    if (items == json.end() || !items->is_array()) {
        throw FormatError("there is no \"Items\" list");
    }
    LocalizationData data;
    data.Items.reserve(items->size());
    for (std::size_t i = 0; i < items->size(); ++i) {
        const nlohmann::json& item = (*items)[i];
        if (!item.is_object()) {
            throw FormatError("item " + std::to_string(i) + " is not an object");
        }
        data.Items.push_back({StringField(item, "Key", i), StringField(item, "Value", i)});
    }
    return data;
}

}  // namespace mm::game
