/*
 * Turns a game server's XML answer into an St_GameInfo. For each Game element found, read() runs
 * three helpers over the same record: state first, then channels, then login servers. With several
 * Game elements the plain values of the later one win, while login servers pile up and update
 * addresses merge by channel. The patch address and the test-patch switch go to globals, not into
 * the record.
 */
#include "framework/login/GameInfo.h"

#include "data/tables/rows/Cells.h"
#include "framework/config/XmlDownload.h"
#include "framework/platform/PlatformManager.h"

// The misspelt names in this file are the server's.

namespace {

/// Whose versions hold for a client that has no channel.
constexpr std::string_view kDefaultChannel = "uc_platform";

std::string childText(const TiXmlElement* parent, const char* name) {
    return xml::text(xml::child(parent, name));
}

bool childFlag(const TiXmlElement* parent, const char* name) {
    return leadingNumber(childText(parent, name)) != 0;
}

// An absent element leaves the flag as it was, so forcedPatch stays true unless the server says
// otherwise.
void readOptionalFlag(const TiXmlElement* parent, const char* name, bool& flag) {
    if (xml::child(parent, name)) flag = childFlag(parent, name);
}

void readState(St_GameInfo& info, const TiXmlElement* game) {
    info.serverName = xml::attribute(*game, "Name");
    info.maintenance = childFlag(game, "isMaintain");
    info.maintenanceMessage = childText(game, "maintaim_msg");
    info.updateMessage = childText(game, "update_msg");
    info.notice = childText(game, "notice");
    readOptionalFlag(game, "ios_mobile_support", info.iosMobileSupport);
    readOptionalFlag(game, "ad_mobile_support", info.adMobileSupport);
    readOptionalFlag(game, "forced_update_patch", info.forcedPatch);
    readOptionalFlag(game, "use_test_patch", g_bUseTestPatch);
    // An empty or absent address keeps the one already in the global.
    if (const std::string url = childText(game, "patch_url"); !url.empty()) g_strPatchUrl = url;
}

void readChannels(St_GameInfo& info, const TiXmlElement* game, std::string_view ownChannel) {
    for (const TiXmlElement* entry : xml::children(xml::child(game, "update_url_cannel"))) {
        const std::string channel = xml::attribute(*entry, "cannel");
        info.updateUrls[channel] = xml::attribute(*entry, "url");
        // The address of each channel is kept, but only the client's own channel supplies the two
        // versions; without a matching entry they keep their earlier values.
        if (channel != ownChannel) continue;
        info.requiredVersion = xml::attribute(*entry, "version");
        info.promptVersion = xml::attribute(*entry, "version_prompt");
    }
}

void readLoginServers(St_GameInfo& info, const TiXmlElement* game) {
    for (const TiXmlElement* server : xml::children(xml::child(game, "LoginServer"))) {
        info.loginServers.push_back({.ip = childText(server, "IP"), .port = childText(server, "PORT")});
    }
}

}  // namespace

bool St_GameInfo::read(const std::string& answer, const std::string& channel) {
    const auto document = xml::parseAnswer(answer);
    const auto games = xml::childrenFrom(xml::rootOf(document), "Game");
    for (const TiXmlElement* game : games) {
        readState(*this, game);
        readChannels(*this, game, channel.empty() ? kDefaultChannel : channel);
        readLoginServers(*this, game);
    }
    // With no Game element the loop has not run, so the record and the globals are unchanged.
    return !games.empty();
}
