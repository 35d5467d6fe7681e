#pragma once

#include "engine/services/HttpClient.h"
#include "framework/config/Tinyxml_loader.h"

// XML documents that come over HTTP.
namespace xml {

/// Sends the request with the short connect time-out that the login chain needs.
void download(engine::HttpRequest request);

/// As much of an answer as is ever read: its first 10240 bytes.
std::string_view readablePart(std::string_view body);
/// Whatever could be parsed of the readable part; never null, and empty when it holds more markup than
/// kMostMarkup.
std::unique_ptr<TiXmlDocument> parseAnswer(std::string_view body);

/// The first child of that name and all the elements after it, whatever their names.
std::vector<const TiXmlElement*> childrenFrom(const TiXmlElement* parent, const char* firstName);

}  // namespace xml
