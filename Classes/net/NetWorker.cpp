#include "net/NetWorker.h"

#include "Encrypt/Sol.h"
#include "engine/services/Clock.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/startup/LogManager.h"
#include "net/Requests.h"
#include "net/tcp/CNetClient.h"
#include "ui/dialogs/CConnectFailTip.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr uint8_t kMaxSilentReconnects = 2;

/// The current client; null when there is none. One that failed to connect stays until the next attempt.
std::unique_ptr<INetClient> g_pNetClient;

// The link lives as long as the process, but what goes over it belongs to a login: the next login may be
// another player's, who holds no battle of this one.
void linkClosedAtLogout() {
    NetWorker::Instance()->DisConnect();
    NetWorker::Instance()->forgetUnanswered();
}

const engine::lifetimes::Reset g_linkClosedAtLogout{Lifetime::Login, linkClosedAtLogout};

bool isPastLogin(E_Scene_State state) {
    return state == E_Scene_State::Loading || state == E_Scene_State::MainMenu ||
           state == E_Scene_State::Battle;
}

void handleLostLink(bool closedByPeer) {
    CGameManager::Session& session = gameManager().session();
    if (std::exchange(session.backFromBackground, false) && gameManager().autoReConnect()) return;
    if (!overlay().isLinkUp()) return;

    const bool retrySilently = closedByPeer && !isPastLogin(gameManager().getSceneState()) &&
                               session.silentReconnects < kMaxSilentReconnects;
    if (!retrySilently) {
        popups().openConnectFail(ConnectFailReason::LinkLost);
    } else if (auto* dialog = popup<CConnectFailTip>()) {
        // The new login takes some frames, in which the same closure must not count again.
        overlay().setLinkUp(false);
        ++session.silentReconnects;
        dialog->OnReConnectBtnClick(false);
    }
}

}  // namespace

NetWorker* NetWorker::Instance() {
    static NetWorker instance;
    return &instance;
}

NetWorker::NetWorker() {
    logInfo("NetWorker::Instance");
}

bool NetWorker::Init() {
    m_sendQueue.clear();
    _init_Msg_Function();
    return true;
}

bool NetWorker::Connect(const char* host, int port) {
    DisConnect();
    g_pNetClient = CNetClient::CreateNew();
    g_pNetClient->SetHost(host, static_cast<uint16_t>(port));
    return g_pNetClient->Connect();
}

void NetWorker::DisConnect() {
    g_pNetClient.reset();
    m_sendQueue.clear();
    m_awaited.forgetDeadlines();
    m_inFlight.forget();
}

bool NetWorker::SendMsg(MessageView message) {
    const MSG_HEAD head = headOf(message);
    if (!g_pNetClient || !isMessageLength(head.length) || head.length > message.size()) return false;
    LogManager::Instance()->Write("SeqID", "Type:%d", head.id);

    MsgList& queued = m_sendQueue.emplace_back(message.begin(), message.begin() + head.length);
    if (isEnciphered(head.id)) _encryptMsg(std::span(queued).subspan(sizeof head));
    const int64_t nowMs = engine::Clock::milliseconds();
    m_awaited.noteSent(message.first(head.length), nowMs);
    m_inFlight.noteSent(message.first(head.length), nowMs);
    return true;
}

// The server expects the header, and a tail of less than a block, in the clear.
void NetWorker::_encryptMsg(std::span<uint8_t> body) {
    encipherBuffer(body);
}

void NetWorker::Progress(int limit) {
    // A handler may disconnect or connect again, so each pass looks at the client afresh.
    for (int pass = 0; pass < limit; ++pass) {
        if (!g_pNetClient || g_pNetClient->GetStatus() == LinkStatus::Closed) {
            handleLostLink(g_pNetClient != nullptr);
            return;
        }
        if (const auto message = g_pNetClient->PickMsg()) _call_Msg_Function(message->id(), message->bytes());
    }
    _sendMessage(limit);
}

void NetWorker::_sendMessage(int limit) {
    for (int sent = 0; !m_sendQueue.empty() && (limit == 0 || sent < limit); ++sent) {
        g_pNetClient->SendMsg(m_sendQueue.front());
        m_sendQueue.pop_front();
    }
}

void NetWorker::checkQuietLink() {
    // On the real clock: the scheduler's time follows the battle's speed and slow motion.
    const int64_t nowMs = engine::Clock::milliseconds();
    m_inFlight.expire(nowMs);
    const std::optional<MsgId> overdue = m_awaited.overdue(nowMs);
    if (!overdue || !g_pNetClient) return;
    logInfo("no answer to %d in %d s: the link counts as lost", static_cast<int>(*overdue),
            AwaitedAnswers::kQuietStepSeconds);
    // With the link-up flag still set, the pump takes the missing client for a lost link.
    DisConnect();
}

int NetWorker::socketDescriptor() const {
    return g_pNetClient ? g_pNetClient->descriptor() : -1;
}

uint32_t net::nextSequenceNumber() {
    return gameManager().getSeqID();
}

bool net::queueRequest(MessageView message) {
    return NetWorker::Instance()->SendMsg(message);
}

bool net::isInFlight(MsgId request, const std::function<bool(MessageView)>& matches) {
    return NetWorker::Instance()->isInFlight(request, matches);
}

std::optional<MessageBytes> net::settleRequest(MsgId request,
                                               const std::function<bool(MessageView)>& matches) {
    return NetWorker::Instance()->settle(request, matches);
}
