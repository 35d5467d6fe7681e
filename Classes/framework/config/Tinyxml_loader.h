#pragma once

#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

/// Reads the packaged XML files; a patched file takes the packaged one's place.
class Tinyxml_loader {
public:
    /// Null when the file cannot be read. With `notify`, a missing file is reported.
    static std::unique_ptr<TiXmlDocument> LoadTiXmlCodument(const std::string& path, bool notify = true);
};

// Forgiving readers: a missing element, attribute or text reads as empty or 0.
namespace xml {

const TiXmlElement* rootOf(const std::unique_ptr<TiXmlDocument>& document);
/// The first child element, or the first one of that name.
const TiXmlElement* child(const TiXmlElement* parent, const char* name = nullptr);
std::vector<const TiXmlElement*> children(const TiXmlElement* parent);
std::string text(const TiXmlElement* element);
std::string attribute(const TiXmlElement& element, const char* name);
int numberAttribute(const TiXmlElement& element, const char* name);

}  // namespace xml
