/*
 * Serves the site's files and the XML documents that lead a client to the message servers: the
 * address list names the middle server's port, and a game information names the login server's.
 * `documentAt` chooses by path, and the documents are built afresh for each request, so they
 * follow the current settings.
 */
#include "localserver/web/Documents.h"

#include <tinyxml.h>

#include "localserver/link/Socket.h"

namespace localserver {
namespace {

/// The channel of a client that names none, and that of the desktop host.
constexpr std::array kChannels{"uc_platform", "desktop"};

TiXmlElement& addElement(TiXmlNode& parent, const char* name) {
    // The parent takes ownership of the linked node, so the whole tree is freed with its document.
    return *parent.LinkEndChild(new TiXmlElement(name))->ToElement();
}

void addText(TiXmlNode& parent, const char* name, const std::string& text) {
    addElement(parent, name).LinkEndChild(new TiXmlText(text.c_str()));
}

std::string print(const TiXmlDocument& document) {
    TiXmlPrinter printer;
    document.Accept(&printer);
    // The declaration is put in front by hand, as the documents built here contain no such node.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + printer.CStr();
}

std::string addressList(uint16_t middlePort) {
    TiXmlDocument document;
    TiXmlElement& entry = addElement(addElement(addElement(document, "Root"), "MidServer"), "List");
    entry.SetAttribute("IP", kLoopback);
    entry.SetAttribute("Port", middlePort);
    return print(document);
}

// The misspelt names are the ones that the client looks for.
std::string gameInformation(const std::string& name, const Site& site, const std::string& siteUrl,
                            uint16_t loginPort) {
    TiXmlDocument document;
    TiXmlElement& game = addElement(addElement(document, "Root"), "Game");
    game.SetAttribute("Name", name.c_str());
    addText(game, "isMaintain", site.maintenance ? "1" : "0");
    addText(game, "maintaim_msg", site.maintenanceMessage);
    addText(game, "update_msg", site.updateMessage);
    addText(game, "notice", site.notice);
    addText(game, "forced_update_patch", site.forcedPatch ? "1" : "0");
    addText(game, "patch_url", siteUrl + kPatchListPath);
    addText(game, "ad_mobile_support", "1");

    TiXmlElement& channels = addElement(game, "update_url_cannel");
    // Every channel gets the same address and versions, so the update check does not depend on
    // which one a client names.
    for (const char* channel : kChannels) {
        TiXmlElement& entry = addElement(channels, "Channel");
        entry.SetAttribute("cannel", channel);
        entry.SetAttribute("url", site.updateUrl.c_str());
        entry.SetAttribute("version", site.requiredVersion.c_str());
        entry.SetAttribute("version_prompt", site.promptVersion.c_str());
    }

    TiXmlElement& loginServer = addElement(addElement(game, "LoginServer"), "Server");
    addText(loginServer, "IP", kLoopback);
    // The port is an element's text here, whereas the address list carries it as an attribute.
    addText(loginServer, "PORT", std::to_string(loginPort));
    return print(document);
}

}  // namespace

WebAnswer documentAt(const std::string& path, const Site& site, const std::string& siteUrl, Ports ports) {
    // Checked first, so a path that is set to fail does so even if there is a file or a document
    // for it.
    if (site.failingPaths.contains(path)) return {.status = WebAnswer::Status::Failure};
    // A file takes precedence over a generated document at the same path. Only files can be marked
    // `whole`, which happens when the site does without byte ranges.
    if (const auto file = site.files.find(path); file != site.files.end()) {
        return {.body = file->second, .whole = !site.byteRanges};
    }
    if (path == kAddressListPath) return {.body = addressList(ports.middle)};
    for (std::size_t index = 0; index < site.serverNames.size(); ++index) {
        // The number in the path is one more than the index: `gameInfoPath(2)` describes
        // `serverNames[1]`. A number past the end of the list falls through to not found.
        if (path == gameInfoPath(index + 1)) {
            return {.body = gameInformation(site.serverNames[index], site, siteUrl, ports.login)};
        }
    }
    return {.status = WebAnswer::Status::NotFound};
}

}  // namespace localserver
