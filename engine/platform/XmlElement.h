#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace mm {

// One element of a parsed document, read with the rules of the platform's XML serializer:
// names are matched in no namespace, unknown elements and attributes are skipped whole, and
// values are read from the element's text. A view: it lives no longer than its XmlDocument.
// Content that breaks these rules throws std::runtime_error.
class XmlElement {
public:
    // How one member of a record is read. A member that is not `repeated` is read from its
    // first element only; later ones are skipped like unknown elements. A repeated member (a
    // list) is read from every element of its name, so the lists of several elements join.
    struct Member {
        std::string_view name;
        bool repeated;
        std::function<void(const XmlElement&)> read;
    };

    explicit XmlElement(pugi::xml_node node) : _node(node) {}

    // Whether the element is named `localName` in no namespace.
    [[nodiscard]] bool Is(std::string_view localName) const;
    // Whether the element carries xsi:nil="true".
    [[nodiscard]] bool IsNil() const;
    // The element's character content; comments do not count and CDATA sections do.
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] std::int32_t ReadInt32() const;
    // Empty when the element is nil.
    [[nodiscard]] std::optional<std::string> ReadNullableString() const;

    // Hands each child element to the member of its name, in document order.
    void ReadMembers(std::initializer_list<Member> members) const;

    [[nodiscard]] std::string Describe() const;

private:
    // The namespace bound to `prefix` here; empty for an undeclared prefix.
    std::optional<std::string_view> namespaceOf(std::string_view prefix) const;
    // Whether the qualified `name`, resolved here, is `localName` in namespace `uri`.
    bool names(std::string_view name, std::string_view uri, std::string_view localName) const;

    pugi::xml_node _node;
};

}  // namespace mm
