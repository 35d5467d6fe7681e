// Entering a battle.
#include "adventure/entry/CReadyInfo.h"

#include "adventure/boss/CWorld_Boss.h"
#include "adventure/entry/AidPanel.h"
#include "adventure/entry/CReinSel.h"
#include "battle/sim/PveBattle.h"
#include "battle/view/result/AddYrjpFriend.h"
#include "battle/view/result/AfterBattle.h"
#include "battle/view/result/CBattleResult.h"
#include "data/managers/CFriendsManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "framework/audio/Sound.h"
#include "framework/startup/LogManager.h"
#include "home/CMainMenu.h"
#include "net/Requests.h"
#include "net/protocol/DungeonRequests.h"
#include "ui/guide/CStoryResume.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/widgets/CJXLabelFont.h"

namespace {

// Slots count from 0, so this is the one after the captain's.
constexpr uint8_t kUsualAidSlot = 1;

// An offer of friendship needs a real user id, a name in the record and an owner who is not yet a
// friend.
bool canBefriend(const MSG_AID_DB& aid) {
    return aid.userId > 0 && !aid.name.empty() && !CFriendsManager::Instance()->IsInFriendsUserID(aid.userId);
}

}  // namespace

// The id is stored even when no dungeon is found for it; the title then keeps its earlier text.
void CReadyInfo::setRealSelId(uint16_t dungeonId) {
    if (dungeonId == m_RealSelID) return;
    m_RealSelID = dungeonId;
    if (const T_DungeonInfo* dungeon = foughtDungeon(dungeonId)) m_title->setString(dungeon->name);
}

// Choosing an aid puts it in the second slot again, whatever an earlier decline or drag left
// there. The record is copied, because useUpAid later deletes the player's own entry.
void CReadyInfo::refreshReinInfo(const MSG_AID_DB& aid) {
    m_btReinPos = kUsualAidSlot;
    m_ReinInfo = aid;
    m_aidPanel->show(aid);
}

// The kind comes from the battle context, which enterStage fills beforehand. Kinds without a case
// of their own, such as Active, take the story send.
void CReadyInfo::OnFighterBtnClicked() {
    playClick();
    switch (player().battle().kind) {
        case BattleKind::WorldBoss: return sendWroldBossMsg();
        case BattleKind::Elite: return sendEliteMsg();
        default:
            if (auto* summary = popup<CStoryResume>()) summary->setResume(m_RealSelID);
            return sendFighterMsg();
    }
}

void CReadyInfo::sendFighterMsg() {
    sendWithAid(MSG_REQUEST_ENTER_DUNGEON{{}, m_RealSelID});
    // m_ReinInfo keeps the last aid even after a decline, so the position decides whether its user
    // id is logged or 0.
    LogManager::Instance()->Write(
        "PveBattle", "MSG_REQUEST_ENTER_DUNGEON baseID: %d, replacepos: %d, AssUseID: %d", m_RealSelID,
        m_btReinPos, m_btReinPos == kNoAidPosition ? 0 : m_ReinInfo.userId);
}

// The elite map passes its pressed stage to setRealSelId, so the choice held here is the map's own. Unlike
// the story send, this one writes no log line.
void CReadyInfo::sendEliteMsg() {
    if (!CStaticDB::Instance()->getDungeonInfo(m_RealSelID)) return;
    sendWithAid(MSG_REQUEST_ENTER_DUNGEON{{}, m_RealSelID});
}

void CReadyInfo::sendWroldBossMsg() {
    // Both ids come from the boss screen, not from m_RealSelID. Without that screen, or while its
    // dungeon id is 0, nothing is sent.
    const auto* boss = existingScreen<CWorld_Boss>();
    if (!boss || boss->getBossDungeonId() == 0) return;
    sendWithAid(MSG_REQUEST_ENTER_WORLDBOSS{{}, boss->getBossDungeonId(), boss->getBossId()});
    player().clearKeepDungeonInfo();
}

// Works for any request with the fields baseID, replacepos and AssUseID. It is taken by value so
// that the aid can be filled in here; without an aid, the last two keep the values they came with.
// The dungeon and the aid's position are noted for the battle before the request goes out.
template <class Request>
void CReadyInfo::sendWithAid(Request request) {
    player().battle().dungeonId = request.baseID;
    if (PveBattle* battle = gameManager().getPveBattle()) battle->SetAidPos(m_btReinPos);
    if (m_btReinPos != kNoAidPosition) {
        request.replacepos = m_btReinPos;
        request.AssUseID = m_ReinInfo.userId;
        useUpAid();
    }
    sendAndWait(request);
}

// The aid is gone from the lists before the answer, and so also when the entry is refused.
void CReadyInfo::useUpAid() {
    player().delAidInfos(m_ReinInfo.userId);
    if (auto* choice = existingScreen<CReinSel>()) choice->delReinInfo(m_ReinInfo.userId);

    // The result popup is told false as well as true, so the answer for an earlier aid does not
    // linger. The friend popup gets the record only when there is something to offer.
    const bool offered = canBefriend(m_ReinInfo);
    if (auto* offer = popup<AddYrjpFriend>(); offer && offered) offer->setAidPlayer(m_ReinInfo);
    if (auto* victory = popup<CBattleResult>()) victory->setOfferFriendship(offered);
}
