#include "engine/platform/XmlDocument.h"

#include <stdexcept>
#include <string>

namespace mm {

namespace {

// A fragment parse keeps what stands beside the root, so that text after it is seen and
// refused; single white-space runs are kept so that a name of spaces reads back as written.
constexpr unsigned s_parseOptions =
    pugi::parse_default | pugi::parse_fragment | pugi::parse_ws_pcdata_single | pugi::parse_doctype;

std::runtime_error notADocument(const std::string& why) {
    return std::runtime_error("XmlDocument: " + why);
}

}  // namespace

XmlDocument::XmlDocument(std::string_view text) {
    const pugi::xml_parse_result result =
        _document.load_buffer(text.data(), text.size(), s_parseOptions);
    if (!result) {
        throw notADocument(std::string(result.description()) + " at offset " +
                           std::to_string(result.offset));
    }
    for (const pugi::xml_node node : _document.children()) {
        switch (node.type()) {
            case pugi::node_element:
                if (_root) {
                    throw notADocument("a second root element at offset " +
                                       std::to_string(node.offset_debug()));
                }
                _root = node;
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                if (std::string_view(node.value()).find_first_not_of(" \t\r\n") !=
                    std::string_view::npos) {
                    throw notADocument("text outside the root element at offset " +
                                       std::to_string(node.offset_debug()));
                }
                break;
            case pugi::node_doctype:
                throw notADocument("a document type declaration is not accepted");
            default:
                break;
        }
    }
    if (!_root) {
        throw notADocument("the root element is missing");
    }
}

}  // namespace mm
