/*
 * Reads typed values from one parsed element, resolving namespace prefixes itself because pugixml
 * treats names as plain strings. ReadMembers passes child elements to callbacks, which can in turn
 * use the value readers or ReadMembers on the child. Each name test goes through names, which
 * splits off the prefix and lets namespaceOf look up its binding.
 */
#include "engine/platform/XmlElement.h"

#include <stdexcept>
#include <vector>

#include "engine/platform/XmlConvert.h"

namespace mm {

namespace {

constexpr std::string_view s_instanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr std::string_view s_xmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view s_xmlnsNamespace = "http://www.w3.org/2000/xmlns/";

struct QualifiedName {
    std::string_view prefix;
    std::string_view localName;
};

// Splits at the first colon: "xsi:nil" gives "xsi" and "nil", while "nil" gives an empty prefix.
QualifiedName split(std::string_view name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) {
        return {{}, name};
    }
    return {name.substr(0, colon), name.substr(colon + 1)};
}

}  // namespace

bool XmlElement::Is(std::string_view localName) const {
    return names(_node.name(), {}, localName);
}

bool XmlElement::IsNil() const {
    for (const pugi::xml_attribute attribute : _node.attributes()) {
        const QualifiedName name = split(attribute.name());
        // An attribute without a prefix is in no namespace, whatever the default one is.
        if (!name.prefix.empty() && names(attribute.name(), s_instanceNamespace, "nil")) {
            // The first matching attribute decides, and a value that is not a boolean throws.
            return XmlConvert::ToBoolean(attribute.value());
        }
    }
    return false;
}

std::string XmlElement::Text() const {
    std::string text;
    for (const pugi::xml_node child : _node.children()) {
        if (child.type() == pugi::node_element) {
            throw std::runtime_error(Describe() + " holds an element where text was expected");
        }
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            // Pieces are joined, since a comment or CDATA section splits the text into several
            // nodes: "a<!-- -->b" reads as "ab".
            text += child.value();
        }
    }
    if (!XmlConvert::IsValidText(text)) {
        throw std::runtime_error(Describe() + " holds characters that XML cannot carry");
    }
    return text;
}

std::int32_t XmlElement::ReadInt32() const {
    // Text stays outside the try block because its errors already describe the element.
    const std::string text = Text();
    try {
        return XmlConvert::ToInt32(text);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(Describe() + ": " + e.what());
    }
}

std::optional<std::string> XmlElement::ReadNullableString() const {
    if (IsNil()) {
        return std::nullopt;
    }
    return Text();
}

void XmlElement::ReadMembers(std::initializer_list<Member> members) const {
    std::vector<bool> read(members.size(), false);
    for (const pugi::xml_node child : _node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const XmlElement element(child);
        std::size_t index = 0;
        for (const Member& member : members) {
            // With a single member A and a repeated member B, the children A, B, A, B are read as
            // A, B, skipped, B. A member without a matching child is never called and raises no
            // error, so its target keeps its earlier value.
            if (element.Is(member.name) && (member.repeated || !read[index])) {
                read[index] = true;
                member.read(element);
                break;
            }
            ++index;
        }
    }
}

std::string XmlElement::Describe() const {
    return "<" + std::string(_node.name()) + "> at offset " + std::to_string(_node.offset_debug());
}

std::optional<std::string_view> XmlElement::namespaceOf(std::string_view prefix) const {
    const std::string declaration = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
    // The innermost declaration wins. The walk ends at the document node, which is not an element.
    for (pugi::xml_node node = _node; node.type() == pugi::node_element; node = node.parent()) {
        // The condition tests whether the attribute exists, not its value, so xmlns="" ends the
        // search and puts unprefixed names back in no namespace.
        if (const pugi::xml_attribute uri = node.attribute(declaration.c_str())) {
            return std::string_view(uri.value());
        }
    }
    if (prefix.empty()) {
        return std::string_view();
    }
    if (prefix == "xml") {
        return s_xmlNamespace;
    }
    if (prefix == "xmlns") {
        return s_xmlnsNamespace;
    }
    return std::nullopt;
}

bool XmlElement::names(std::string_view name, std::string_view uri,
                       std::string_view localName) const {
    const QualifiedName qualified = split(name);
    // The local name is compared first, so an undeclared prefix throws only on a name that would
    // otherwise match; unknown elements with such a prefix are just skipped.
    if (qualified.localName != localName) {
        return false;
    }
    const std::optional<std::string_view> bound = namespaceOf(qualified.prefix);
    if (!bound) {
        throw std::runtime_error(Describe() + " uses the undeclared prefix '" +
                                 std::string(qualified.prefix) + "'");
    }
    // Under a default namespace such as xmlns="urn:a", an unprefixed element resolves to "urn:a",
    // so Is answers false for it.
    return *bound == uri;
}

}  // namespace mm
