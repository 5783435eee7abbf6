// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small XML reader on pugixml: load a document, list the elements of a name,
// read an element's text.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
class xml_document;
}  // namespace pugi

namespace engine {

// A missing, unreadable or malformed document.
class XmlError : public std::runtime_error {
public:
    XmlError(const std::string& what, std::ptrdiff_t offset) : std::runtime_error(what), offset_(offset) {}
    // Byte offset of the fault in the text, or -1 when there is none (a missing file).
    std::ptrdiff_t offset() const { return offset_; }

private:
    std::ptrdiff_t offset_;
};

// An element of a document; valid while its document lives.
class XmlElement {
public:
    std::string name() const;
    // All text inside, nested elements' text and CDATA included, in document
    // order, blanks and line breaks kept.
    std::string innerText() const;
    // Byte offset of the element's name in the parsed text (just after its '<').
    std::ptrdiff_t offset() const;

private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}
    pugi::xml_node_struct* node_;
};

class XmlDocument {
public:
    static XmlDocument loadFile(const std::string& path);
    static XmlDocument parse(std::string_view text);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // Elements of that name at any depth, in document order.
    std::vector<XmlElement> elementsByName(std::string_view name) const;

private:
    XmlDocument();
    std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace engine
