/*
 * Builds the document by appending to one string, while a stack of open element names supplies
 * both the nesting depth and the closing tags. A start tag is left without its ">" until a later
 * call shows whether the element has content. The root has to be started before other elements,
 * and Finish comes last because it moves the text out of the writer.
 */
#include "engine/platform/XmlRecordWriter.h"

#include <stdexcept>

#include "engine/platform/XmlConvert.h"

namespace mm {

namespace {

constexpr std::string_view s_indent = "  ";

}  // namespace

XmlRecordWriter::XmlRecordWriter() : _text(R"(<?xml version="1.0"?>)") {}

void XmlRecordWriter::StartRootElement(std::string_view name) {
    if (_rootStarted) {
        throw std::logic_error("XmlRecordWriter::StartRootElement: a document has one root");
    }
    _rootStarted = true;
    openTag(name);
    _text += R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema")";
    _text += R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")";
}

void XmlRecordWriter::StartElement(std::string_view name) {
    if (_open.empty()) {
        throw std::logic_error("XmlRecordWriter::StartElement: start the root element first");
    }
    openTag(name);
}

void XmlRecordWriter::TextElement(std::string_view name, std::string_view text) {
    // Checked before anything is appended, so a rejected text leaves the document as it was.
    if (!XmlConvert::IsValidText(text)) {
        throw std::invalid_argument("XmlRecordWriter::TextElement: the text of <" +
                                    std::string(name) +
                                    "> must be UTF-8 of characters that XML can carry");
    }
    StartElement(name);
    if (!text.empty()) {
        // The closing tag follows on the same line, because a line break or indentation here would
        // become part of the element's text.
        _text += '>';
        XmlConvert::AppendEscapedText(_text, text);
        _text += "</" + _open.back() + '>';
        _open.pop_back();
        _startTagOpen = false;
        return;
    }
    EndElement();
}

void XmlRecordWriter::EndElement() {
    if (_open.empty()) {
        throw std::logic_error("XmlRecordWriter::EndElement: no element is open");
    }
    if (_startTagOpen) {
        _text += " />";
    } else {
        // The stack still holds the element being closed, so its own depth is one less: with two
        // names open, the closing tag gets one level of indentation, matching its start tag.
        newLine(_open.size() - 1);
        _text += "</" + _open.back() + '>';
    }
    _open.pop_back();
    _startTagOpen = false;
}

std::string XmlRecordWriter::Finish() {
    if (!_open.empty()) {
        throw std::logic_error("XmlRecordWriter::Finish: <" + _open.back() + "> is still open");
    }
    return std::move(_text);
}

void XmlRecordWriter::openTag(std::string_view name) {
    if (_startTagOpen) {
        _text += '>';
    }
    // Must run before the name is pushed: the stack then holds only the ancestors, so the root
    // gets depth 0 and its children depth 1.
    newLine(_open.size());
    _text += '<';
    _text += name;
    _open.emplace_back(name);
    _startTagOpen = true;
}

void XmlRecordWriter::newLine(std::size_t depth) {
    _text += '\n';
    for (std::size_t level = 0; level < depth; ++level) {
        _text += s_indent;
    }
}

}  // namespace mm
