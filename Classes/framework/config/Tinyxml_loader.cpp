/*
 * Turns packaged files and plain text into TinyXML documents and reads values out of them without
 * failing on what is absent. LoadTiXmlCodument gives the file reader a parse callback that accepts
 * or refuses the bytes, and returns the accepted document or null. The pointer-taking helpers in
 * xml pass null along as null, an empty list or empty text, so calls can be chained unchecked.
 * Elements belong to their document and are valid only while it lives.
 */
#include "framework/config/Tinyxml_loader.h"

#include <algorithm>

#include "data/tables/rows/Cells.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"

std::unique_ptr<TiXmlDocument> Tinyxml_loader::LoadTiXmlCodument(const std::string& path, bool notify) {
    std::unique_ptr<TiXmlDocument> document;
    const auto parse = [&](const std::string& bytes) {
        document = xml::parse(bytes);
        if (!document) {
            engine::logError("corrupt file: %s holds more markup than is read", path.c_str());
            return false;
        }
        // A syntax error refuses the file, although the parser may have built part of the tree.
        return !document->Error();
    };
    if (!engine::Files::readAccepted(path, parse)) {
        if (notify) engine::logMissingContent(path);
        return nullptr;
    }
    return document;
}

namespace xml {

std::unique_ptr<TiXmlDocument> parse(std::string_view text) {
    // Closing tags and comments count too, so "<a></a>" uses up 2 of the limit. The check has to
    // precede the parse, which is what takes the stack.
    if (static_cast<std::size_t>(std::ranges::count(text, '<')) > kMostMarkup) return nullptr;
    // The parser steps over a whole UTF-8 character even when the text ends inside it.
    constexpr std::size_t kLongestCharacter = 4;
    std::string padded(text);
    padded.append(kLongestCharacter, '\0');

    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return document;
}

const TiXmlElement* rootOf(const std::unique_ptr<TiXmlDocument>& document) {
    return document ? document->RootElement() : nullptr;
}

const TiXmlElement* child(const TiXmlElement* parent, const char* name) {
    if (!parent) return nullptr;
    return name ? parent->FirstChildElement(name) : parent->FirstChildElement();
}

std::vector<const TiXmlElement*> children(const TiXmlElement* parent) {
    std::vector<const TiXmlElement*> elements;
    for (const TiXmlElement* element = child(parent); element; element = element->NextSiblingElement()) {
        elements.push_back(element);
    }
    return elements;
}

std::string text(const TiXmlElement* element) {
    // GetText is null when the element's first child is not text, and a std::string cannot be
    // built from null.
    const char* value = element ? element->GetText() : nullptr;
    return value ? value : "";
}

std::string attribute(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

int numberAttribute(const TiXmlElement& element, const char* name) {
    return static_cast<int>(leadingNumber(attribute(element, name)));
}

}  // namespace xml
