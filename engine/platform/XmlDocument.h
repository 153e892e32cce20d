#pragma once

#include <pugixml.hpp>
#include <string_view>

#include "engine/platform/XmlElement.h"

namespace mm {

// A parsed XML document from outside: UTF-8 or UTF-16, with or without a byte-order mark, any
// line breaks and indentation. Its elements point into it, so it stays where it was made.
class XmlDocument {
public:
    // Throws std::runtime_error, naming the fault and its offset, for text that is not one
    // well-formed document with a single root element. Documents with a document type
    // declaration are refused: their entities would change the content, and expanding them is
    // a known way to exhaust memory.
    explicit XmlDocument(std::string_view text);
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    [[nodiscard]] XmlElement Root() const { return XmlElement(_root); }

private:
    pugi::xml_document _document;
    pugi::xml_node _root;
};

}  // namespace mm
