// The answers that lead into a battle, and the drops during it.

#include "adventure/boss/CWorld_Boss.h"
#include "adventure/entry/BattleStart.h"
#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/hud/BattleDrops.h"
#include "battle/view/result/CBattleResult.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/Text.h"
#include "framework/CGameManager.h"
#include "framework/startup/LogManager.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/DungeonAnswers.h"
#include "net/protocol/DungeonRequests.h"
#include "ui/kit/Feedback.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kCannotEnter{40172};  // %s: the dungeon
constexpr uint8_t kBossEntryGranted = 1;
constexpr float kMonsterDropSpread = 0.8f;  // of its radius

void record(const char* format, auto... values) {
    LogManager::Instance()->Write("PveBattle", format, values...);
}

bool isBeingEntered(uint16_t dungeonId) {
    return dungeonId != 0 && dungeonId == player().battle().dungeonId;
}

std::string refusalText() {
    return formatText(kCannotEnter, CStaticDB::Instance()->getDungeonName(player().battle().dungeonId));
}

void loadTeam(const MSG_RESP_ENTER_DUNGEON& entry) {
    if (PveBattle* battle = gameManager().getPveBattle()) battle->InitDungeonData(entry);
}

void enterWorldBoss(const MSG_RESP_ENTER_DUNGEON& entry) {
    if (entry.result == kBossEntryGranted) {
        sendAndWait(MSG_REQUEST_WORLD_DUNGEON_INFO{{}, entry.worldBossId});
        loadTeam(entry);
        return;
    }
    record("(Error) baseID: %d, WorldID: %d", entry.dungeonId, entry.worldBossId);
    if (auto* boss = menuScreen<CWorld_Boss>()) {
        boss->setBossState(entry.result);
        mainMenu()->setLayerState(MenuState::WorldBoss);
    }
}

void enterDungeon(const MSG_RESP_ENTER_DUNGEON& entry) {
    if (entry.result == 0 || !isBeingEntered(entry.dungeonId)) {
        record("(Error) tmpEnter: %d, baseID: %d", player().battle().dungeonId, entry.dungeonId);
        showMessage(refusalText());
        return;
    }
    record("MSG_REQUEST_DUNGEON_INFO");
    sendAndWait(MSG_REQUEST_DUNGEON_INFO{{}, entry.dungeonId});
    loadTeam(entry);
}

/// Where an object's drops start and how far they scatter; nothing for an object that is not in the battle.
std::optional<T_BattleDrop> dropOrigin(E_Object_Type type, uint32_t objectId) {
    const PveBattle* battle = gameManager().getPveBattle();
    if (!battle) return std::nullopt;

    const CStaticDB& tables = *CStaticDB::Instance();
    const auto at = [](const auto& spawn, float spread) {
        return T_BattleDrop{.position = Vec2(spawn.X, spawn.Y), .spread = static_cast<uint16_t>(spread)};
    };
    if (const auto* prop = battle->GetPropDBByID(objectId); prop && type == E_Object_Type::Prop) {
        const T_PropInfo* row = tables.getPropInfo(prop->BaseID);
        return at(*prop, row ? row->radius : 0);
    }
    if (const auto* monster = battle->GetMonsterDBByID(objectId); monster && type == E_Object_Type::Monster) {
        const T_MonsterInfo* row = tables.getMonsterInfo(monster->BaseID);
        return at(*monster, row ? row->radius * kMonsterDropSpread : 0);
    }
    return std::nullopt;
}

/// Books the drops of one object, and gathers those that the battle shows flying. What the server granted
/// for an object that the battle does not hold is booked all the same, and shown nowhere.
class DropCollector {
public:
    explicit DropCollector(std::optional<T_BattleDrop> origin)
        : m_origin(origin), m_victory(origin ? popup<CBattleResult>() : nullptr) {}

    void addCurrency(DropCurrency currency, int32_t amount) {
        if (currency == DropCurrency::FriendshipPoints) {
            player().addFriendShip(amount);
        } else if (currency == DropCurrency::Diamonds) {
            player().addCredit(amount);
            record("kCurrencyCredit:%d", amount);
        } else if (currency == DropCurrency::Gold) {
            // The player's own gold follows by a push.
            if (m_victory) m_victory->addGold(amount);
            fly(BattleDropType::Gold, 0, 1);
            record("kCurrencyGold:%d", amount);
        }
    }

    void addItem(uint16_t itemId, uint16_t count) {
        if (itemId == 0) return;
        player().setItemNums(itemId, count, /*add=*/true);
        for (int piece = 0; m_victory && piece < count; ++piece) m_victory->addItem(itemId);
        fly(BattleDropType::Item, itemId, count);
        record("kCurrencyItems ID:%d num:%d", itemId, count);
    }

    void addHero(uint16_t baseId) {
        if (baseId == 0) return;
        if (m_victory) m_victory->addHero(baseId);
        fly(BattleDropType::Egg, baseId, 1);
        record("kCurrencyHero ID:%d", baseId);
    }

    void handToView(uint32_t objectId) {
        CBattleUI* layer = gameManager().getBattleUI();
        if (layer && !m_flying.empty()) layer->drops().onReported(objectId, std::move(m_flying));
    }

private:
    void fly(BattleDropType type, uint16_t id, uint16_t count) {
        if (m_origin) m_flying.push_back({m_origin->position, count, m_origin->spread, type, id});
    }

    std::optional<T_BattleDrop> m_origin;
    CBattleResult* m_victory;
    std::vector<T_BattleDrop> m_flying;
};

}  // namespace

void NetWorker::_msg_Function_RespEnterDungeon(MessageView message) {
    record("MSG_RESP_ENTER_DUNGEON");
    endWait();
    const auto entry = decode<MSG_RESP_ENTER_DUNGEON>(message);
    entry.worldBossId != 0 ? enterWorldBoss(entry) : enterDungeon(entry);
}

void NetWorker::_msg_Function_RespDungeonInfo(MessageView message) {
    record("MSG_RESP_DUNGEON_INFO");
    endWait();
    const auto info = decode<MSG_RESP_DUNGEON_INFO>(message);
    BattleContext& context = player().battle();
    if (!isBeingEntered(info.dungeonId)) {
        record("(Error) tmpEnter: %d, baseID: %d", context.dungeonId, info.dungeonId);
        showMessage(formatString("%d,%d,%s", info.dungeonId, context.dungeonId, refusalText()));
        if (!gameManager().isBattleTest()) popups().hide(PopupKind::StorySummary);
    } else if (popups().isShown(PopupKind::StorySummary)) {
        // The summary starts the battle when it closes.
        context.started = false;
        context.deferredDungeonInfo = encode(info);
    } else {
        startBattle(info);
    }
}

void NetWorker::_msg_Function_RespWorldDungeonInfo(MessageView message) {
    if (PveBattle* battle = gameManager().getPveBattle()) {
        battle->InitWorldBossData(decode<MSG_RESP_WORLD_DUNGEON_INFO>(message));
        battle->Start();
    }
    if (auto* victory = popup<CBattleResult>()) victory->resetDropNums();
    player().clearKeepDungeonInfo();
    endWait();
}

void NetWorker::_msg_Function_RespDungeonObjectDead(MessageView message) {
    const auto dead = decode<MSG_RESP_DUNGEON_OBJECT_DEAD>(message);
    record("Server dead Type: %d, ID: %d", dead.objectType, dead.objectId);

    DropCollector drops(dropOrigin(dead.objectType, dead.objectId));
    drops.addCurrency(dead.currency, dead.amount);
    for (size_t i = 0; i < dead.items().size(); ++i) drops.addItem(dead.itemIds[i], dead.itemAmounts[i]);
    for (const uint16_t baseId : dead.heroes()) drops.addHero(baseId);
    drops.handToView(dead.objectId);
}
