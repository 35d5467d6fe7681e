/*
 * Sends requests for XML over HTTP and parses a bounded part of the answers, so that callers get a
 * document to walk whatever arrived.
 */
#include "framework/config/XmlDownload.h"

#include "engine/services/Log.h"

namespace xml {

void download(engine::HttpRequest request) {
    constexpr int kConnectTimeoutSeconds = 5;
    engine::HttpClient& client = engine::HttpClient::instance();
    // The time-out is set on the shared client, not on the request, so it has to come before the
    // send.
    client.setConnectTimeout(kConnectTimeoutSeconds);
    client.send(std::move(request));
}

std::string_view readablePart(std::string_view body) {
    constexpr std::size_t kMaxBytes = 10240;
    // The result is a view into the body and is valid only as long as that is.
    return body.substr(0, kMaxBytes);
}

std::unique_ptr<TiXmlDocument> parseAnswer(std::string_view body) {
    auto document = parse(readablePart(body));
    if (document) return document;
    engine::logError("an answer holds more markup than is read; it is taken as empty");
    // This document has no root, so rootOf gives null and the children read as an empty list.
    return std::make_unique<TiXmlDocument>();
}

std::vector<const TiXmlElement*> childrenFrom(const TiXmlElement* parent, const char* firstName) {
    std::vector<const TiXmlElement*> elements;
    for (const TiXmlElement* element = child(parent, firstName); element;
         element = element->NextSiblingElement()) {
        elements.push_back(element);
    }
    return elements;
}

}  // namespace xml
