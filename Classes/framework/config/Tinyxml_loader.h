#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Reads the packaged XML files; a patched file takes the packaged one's place.
class Tinyxml_loader {
public:
    /// Null when the file cannot be read. With `notify`, a missing file is reported.
    static std::unique_ptr<TiXmlDocument> LoadTiXmlCodument(const std::string& path, bool notify = true);
};

// Forgiving readers: a missing element, attribute or text reads as empty or 0.
namespace xml {

/// The parser takes a step of the stack for each element that is open, and so does freeing the document.
/// No more elements can be open than the text holds "<", so a text with at most this many is parsed, and
/// one with more is refused. The game's files and answers hold a few hundred at most.
inline constexpr std::size_t kMostMarkup = 4096;

/// The document of the text, or null when it holds more markup than kMostMarkup.
std::unique_ptr<TiXmlDocument> parse(std::string_view text);

const TiXmlElement* rootOf(const std::unique_ptr<TiXmlDocument>& document);
/// The first child element, or the first one of that name.
const TiXmlElement* child(const TiXmlElement* parent, const char* name = nullptr);
std::vector<const TiXmlElement*> children(const TiXmlElement* parent);
std::string text(const TiXmlElement* element);
std::string attribute(const TiXmlElement& element, const char* name);
int numberAttribute(const TiXmlElement& element, const char* name);

}  // namespace xml
