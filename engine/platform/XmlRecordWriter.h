#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mm {

// Writes a record as the platform's XML serializer does: an XML declaration without encoding,
// the schema namespaces declared on the root, two spaces of indentation per level, line feeds,
// an element without content written "<Name />", and no line break after the root.
class XmlRecordWriter {
public:
    XmlRecordWriter();

    // The root element, carrying the xsd and xsi namespace declarations.
    void StartRootElement(std::string_view name);
    void StartElement(std::string_view name);
    // An element holding `text`. Throws std::invalid_argument for text that XML cannot carry.
    void TextElement(std::string_view name, std::string_view text);
    void EndElement();

    // The document. Throws std::logic_error while an element is still open.
    [[nodiscard]] std::string Finish();

private:
    void openTag(std::string_view name);
    void newLine(std::size_t depth);

    std::string _text;
    std::vector<std::string> _open;
    bool _rootStarted = false;
    // The last start tag still lacks its ">": the element has no content yet.
    bool _startTagOpen = false;
};

}  // namespace mm
