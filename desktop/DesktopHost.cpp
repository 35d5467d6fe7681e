/*
 * Answers the game library's platform calls on the desktop and keeps a record of them. Calls come
 * in through the on... methods and the crash-report and web-view methods, each of which appends to
 * m_received, where received finds them by name. Replies that the library expects as events are
 * queued by post and handed over by deliverEvents, so they arrive after the call that caused them
 * has returned. The host must therefore have deliverEvents called regularly, or a login gets no
 * answer.
 */
#include "desktop/DesktopHost.h"

#include "desktop/HostNotice.h"
#include "host/HostBridge.h"

namespace desktop {
namespace {

constexpr char kHostClass[] = "pandemora.desktop.Host";
constexpr char kChannel[] = "desktop";
constexpr char kMacAddress[] = "02:00:00:00:00:01";
constexpr char kInstallTime[] = "1700000000";

// The platform's 17 login fields, the account (0) first. The game interprets the account, the channel (2),
// the kind of network (11) and the kind of platform (14), and passes the others on.
constexpr char kFieldsAfterAccount[] =
    "$ticket$desktop$guest$pc$linux$desktop$1$device$null$en$wifi$640$960$ad$$0";

}  // namespace

DesktopHost::DesktopHost() {
    Host::install(this);
    setPackageName(kHostClass);
}

// Takes the pointer back before the object is gone, so that the library is not left with a
// dangling host.
DesktopHost::~DesktopHost() {
    Host::install(nullptr);
}

void DesktopHost::deliverEvents() {
    // The queue is emptied before the first event goes out. A handler may call back into this host
    // and post again; that event lands in the fresh queue and waits for the next call, and the
    // loop does not run over a vector that is changing.
    for (const Outgoing& due : std::exchange(m_outgoing, {}))
        ReEventMsg(due.event.c_str(), due.value.c_str());
}

void DesktopHost::post(std::string event, std::string value) {
    m_outgoing.push_back({std::move(event), std::move(value)});
}

std::vector<HostEvent> DesktopHost::received(std::string_view name) const {
    // Filters a copy, so the record itself stays whole and keeps its order.
    std::vector<HostEvent> events = m_received;
    std::erase_if(events, [name](const HostEvent& event) { return event.name != name; });
    return events;
}

std::optional<std::string> DesktopHost::onSynEventMsg(const HostEvent& event) {
    // Noted before it is answered, so calls that get no special treatment below are on record as
    // well. Those are answered with an empty string, not with nullopt.
    m_received.push_back(event);
    if (event.name == "GetAppChannel" || event.name == "SetProductInfo") return kChannel;
    if (event.name == "GetMacAddress") return kMacAddress;
    if (event.name == "KoravelLogOut") post("KoravelLogoutRec");
    return "";
}

bool DesktopHost::onAsynEventMsg(const HostEvent& event) {
    m_received.push_back(event);
    if (event.name == "init") announceServices();
    // With the default account the value starts "player$ticket$desktop$guest". Counted from 0,
    // "wifi" is field 11 and "ad" is field 14. The account must not contain a dollar sign, which
    // would shift the fields after it.
    if (event.name == "KoravelLogin") post("KoravelLoginRec", m_account + kFieldsAfterAccount);
    if (event.name == "BuyItem" && onPurchase) onPurchase(event.arguments[2]);
    // The phone shows a page or the publisher's app of its own here; the desktop says which.
    if (event.name == "OpenWeb" && !event.arguments.empty())
        showHostNotice("A web page opens", event.arguments[0]);
    if (event.name == "CallMoveService")
        showHostNotice("The publisher's app opens", "to move the account to another server");
    return true;
}

// Events go out in the order they were posted, so the order of these lines is the order in which
// the game hears them.
void DesktopHost::announceServices() {
    post("DeviceMark", "1");
    post("FirstInstallEvent", kInstallTime);
    post("DailyRunInfo", "1");
    post("hasLogout", "1");
    post("hasManager", "0");
    post("hasExitView", "0");
    post("hasGetFeature", "1");  // last: it tells the game that the platform is ready
}

void DesktopHost::onEventMsg(const std::string& first, const std::string& second) {
    // Not a named event, so it is filed under the method's name with both strings as its
    // arguments.
    m_received.push_back({"onEventMsg", {first, second}});
}

void DesktopHost::initCrashReport(const std::string& appKey, const std::string& channel) {
    m_received.push_back({"initCrashReport", {appKey, channel}});
}

void DesktopHost::setCrashUserInfo(const std::string& userInfo) {
    m_received.push_back({"setCrashUserInfo", {userInfo}});
}

void DesktopHost::reportException(int kind, const std::string& reason, const std::string& trace) {
    // The arguments of a recorded event are strings, so the number is stored as text.
    m_received.push_back({"reportException", {std::to_string(kind), reason, trace}});
}

void DesktopHost::displayWebView(const PixelRect& area) {
    using std::to_string;
    // The area is recorded as x, y, width and height, in that order.
    m_received.push_back(
        {"displayWebView",
         {to_string(area.x), to_string(area.y), to_string(area.width), to_string(area.height)}});
}

void DesktopHost::updateURL(const std::string& url) {
    m_received.push_back({"updateURL", {url}});
}

void DesktopHost::removeWebView() {
    m_received.push_back({"removeWebView"});
}

}  // namespace desktop
