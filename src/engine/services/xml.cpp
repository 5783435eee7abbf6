// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/xml.h"

#include <pugixml.hpp>

namespace engine {
namespace {

// Blanks between elements are text too; a fragment parse lets us see text
// outside the root element and refuse it instead of dropping it.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment;

bool isText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Empty text counts as blank, since nothing is found in it.
bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The next node after `node` in document order, staying inside `root`.
pugi::xml_node nextInOrder(pugi::xml_node node, const pugi::xml_node& root) {
    if (pugi::xml_node child = node.first_child()) return child;
    // Without a child, climbs until an ancestor has a next sibling: in <a><b>x</b>y</a>, x leads
    // up to b and on to y. Stopping at `root` keeps the walk from running into its siblings; the
    // null node returned then ends the callers' loops.
    while (node && node != root) {
        if (pugi::xml_node sibling = node.next_sibling()) return sibling;
        node = node.parent();
    }
    return {};
}

// Checks what pugixml accepts but a well-formed document must not have: no
// root, two roots, or text beside the root.
void checkSingleRoot(const pugi::xml_document& document, const std::string& source) {
    auto fail = [&](std::string_view what, const pugi::xml_node& node) {
        const std::ptrdiff_t offset = node.offset_debug();
        throw XmlError(source + ": " + std::string(what) + " at offset " + std::to_string(offset), offset);
    };
    int elements = 0;
    for (const pugi::xml_node& node : document.children()) {
        if (node.type() == pugi::node_element) {
            // Fails on the second element itself, so that the offset points at the surplus root.
            if (++elements == 2) fail("more than one root element", node);
        } else if (isText(node) && !isBlank(node.value())) {
            fail("text outside the root element", node);
        }
    }
    // There is no node to point at, hence -1. A fragment parse accepts input without elements, so
    // that case is caught here.
    if (elements == 0) throw XmlError(source + ": no document element found", -1);
}

void throwIfFailed(const pugi::xml_parse_result& result, const std::string& source) {
    if (result) return;
    // These three failures concern reaching the file or getting memory, not a place in the text,
    // so they carry no offset.
    const bool hasOffset = result.status != pugi::status_file_not_found &&
                           result.status != pugi::status_io_error &&
                           result.status != pugi::status_out_of_memory;
    std::string what = source + ": " + result.description();
    if (hasOffset) what += " at offset " + std::to_string(result.offset);
    throw XmlError(what, hasOffset ? result.offset : -1);
}

}  // namespace

std::string XmlElement::name() const {
    return pugi::xml_node(node_).name();
}

std::string XmlElement::innerText() const {
    const pugi::xml_node root(node_);
    std::string text;
    // Starts at the first child, so `root` serves only as the boundary and an empty element gives
    // an empty string. <a>x<b>y</b>z</a> gives "xyz".
    for (pugi::xml_node node = root.first_child(); node; node = nextInOrder(node, root)) {
        if (isText(node)) text += node.value();
    }
    return text;
}

std::ptrdiff_t XmlElement::offset() const {
    return pugi::xml_node(node_).offset_debug();
}

// Defined here, with the moves and the destructor, because the header only declares
// pugi::xml_document and unique_ptr needs the complete type to delete it. A move hands over the
// pointer, so elements already listed stay valid.
XmlDocument::XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

// Both factories check before they return, so a caller gets either a document with exactly one
// root element or an XmlError.
XmlDocument XmlDocument::loadFile(const std::string& path) {
    XmlDocument document;
    const std::string source = "XML file " + path;
    throwIfFailed(document.document_->load_file(path.c_str(), kParseOptions), source);
    checkSingleRoot(*document.document_, source);
    return document;
}

XmlDocument XmlDocument::parse(std::string_view text) {
    XmlDocument document;
    const std::string source = "XML text";
    throwIfFailed(document.document_->load_buffer(text.data(), text.size(), kParseOptions), source);
    checkSingleRoot(*document.document_, source);
    return document;
}

std::vector<XmlElement> XmlDocument::elementsByName(std::string_view name) const {
    std::vector<XmlElement> found;
    // The walk's root is the document node, so the top element can match as well. Names compare
    // whole, with case and any prefix.
    const pugi::xml_node root = *document_;
    for (pugi::xml_node node = root.first_child(); node; node = nextInOrder(node, root)) {
        if (node.type() == pugi::node_element && name == node.name())
            found.push_back(XmlElement(node.internal_object()));
    }
    return found;
}

}  // namespace engine
