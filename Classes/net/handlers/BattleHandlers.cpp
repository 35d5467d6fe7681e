// The answers that lead into a battle, and the drops during it.

#include "adventure/boss/CWorld_Boss.h"
#include "adventure/entry/BattleStart.h"
#include "adventure/entry/CReadyInfo.h"
#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/hud/BattleDrops.h"
#include "battle/view/result/CBattleResult.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/Text.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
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

std::string refusalText(uint16_t dungeonId) {
    return formatText(kCannotEnter, CStaticDB::Instance()->getDungeonName(dungeonId));
}

/// The entry request that an enter answer settles: the dungeon it asked for, which the answer acts on
/// whatever the player has chosen since. The world boss's entry, a resumed kept battle and every other
/// entry share the one answer.
struct Entry {
    uint16_t dungeonId = 0;
    bool worldBoss = false;
};

std::optional<Entry> settleEntry(const MSG_RESP_ENTER_DUNGEON& answer) {
    const auto boss = [] { return answered<MSG_REQUEST_ENTER_WORLDBOSS>(); };
    if (answer.worldBossId != 0) {
        const auto request = boss();
        return request ? std::optional(Entry{request->baseID, true}) : std::nullopt;
    }
    if (const auto request = answered<MSG_REQUEST_ENTER_DUNGEON>(
            [&](const MSG_REQUEST_ENTER_DUNGEON& sent) { return sent.baseID == answer.dungeonId; })) {
        return Entry{request->baseID};
    }
    if (answered<MSG_REQUEST_KEEP_DUNGEON>()) return Entry{player().getKeptBattle().progress.dungeonId};
    // A refusal that names no dungeon, or another.
    if (const auto request = answered<MSG_REQUEST_ENTER_DUNGEON>()) return Entry{request->baseID};
    if (const auto request = boss()) return Entry{request->baseID, true};
    return std::nullopt;
}

bool anotherEntryAsked() {
    return inFlight<MSG_REQUEST_ENTER_DUNGEON>() || inFlight<MSG_REQUEST_ENTER_WORLDBOSS>() ||
           inFlight<MSG_REQUEST_KEEP_DUNGEON>();
}

/// Whether the player still stands at the entry of that dungeon.
bool entryShown(const Entry& entry) {
    const E_Scene_State scene = gameManager().getSceneState();
    if (scene == E_Scene_State::Battle) return false;
    const CMainMenu* menu = mainMenu();
    if (scene != E_Scene_State::MainMenu || !menu) return true;  // the first battle, out of the opening
    if (entry.dungeonId == kFirstDungeonId) return true;         // offered by the guide wherever it is

    const MenuState shown = menu->getLayerState();
    if (entry.worldBoss) return shown == MenuState::WorldBoss || shown == MenuState::AidChoice;
    if (shown == MenuState::Home) return player().getKeptBattle().progress.dungeonId == entry.dungeonId;
    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(entry.dungeonId);
    if (dungeon && dungeon->kind == DungeonKind::Tower) return shown == MenuState::Tower;
    const auto* choice = existingScreen<CReadyInfo>();
    return shown == MenuState::AidChoice && choice && choice->chosenDungeon() == entry.dungeonId;
}

/// Whether the player still wants the battle that an answer on the way into it leads to. While the wait
/// indicator stands, no touch has reached the game since the entry was asked for; once it has given up, the
/// player may have turned away or asked for another, and a late answer starts no battle and tells of no
/// refusal unless the player still stands at that dungeon's entry.
bool stillEntering(const Entry& entry, bool waiting) {
    if (anotherEntryAsked()) return false;
    return waiting || entryShown(entry);
}

/// A battle that the server has begun and the player no longer wants is left, unless another entry is on
/// its way, which takes its place at the server.
void leaveUnwantedBattle() {
    if (anotherEntryAsked()) return;
    record("MSG_REQUEST_DEL_REC_DUNGEON");
    send(MSG_REQUEST_DEL_REC_DUNGEON{});
}

void loadTeam(const MSG_RESP_ENTER_DUNGEON& entry) {
    if (PveBattle* battle = gameManager().getPveBattle()) battle->InitDungeonData(entry);
}

void enterWorldBoss(const MSG_RESP_ENTER_DUNGEON& answer, bool wanted) {
    if (answer.result == kBossEntryGranted) {
        if (!wanted) return leaveUnwantedBattle();
        player().battle().dungeonId = answer.dungeonId;
        sendAndWait(MSG_REQUEST_WORLD_DUNGEON_INFO{{}, answer.worldBossId});
        loadTeam(answer);
        return;
    }
    record("(Error) baseID: %d, WorldID: %d", answer.dungeonId, answer.worldBossId);
    // Only the boss's own screen tells of it.
    if (auto* boss = menuScreen<CWorld_Boss>()) {
        boss->setBossState(answer.result);
        mainMenu()->setLayerState(MenuState::WorldBoss);
    }
}

void enterDungeon(const MSG_RESP_ENTER_DUNGEON& answer, const Entry& entry, bool wanted) {
    const bool granted = answer.result != 0 && answer.dungeonId != 0 && answer.dungeonId == entry.dungeonId;
    if (!wanted) {
        if (granted) leaveUnwantedBattle();
        return;
    }
    if (!granted) {
        record("(Error) tmpEnter: %d, baseID: %d", entry.dungeonId, answer.dungeonId);
        showMessage(refusalText(entry.dungeonId));
        return;
    }
    player().battle().dungeonId = entry.dungeonId;
    record("MSG_REQUEST_DUNGEON_INFO");
    sendAndWait(MSG_REQUEST_DUNGEON_INFO{{}, entry.dungeonId});
    loadTeam(answer);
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
    const bool waiting = overlay().isWaitShown();
    endWait();
    const auto answer = decode<MSG_RESP_ENTER_DUNGEON>(message);
    // Unasked, or so late that the request was let go: nothing is entered.
    const std::optional<Entry> entry = settleEntry(answer);
    const bool wanted = entry && stillEntering(*entry, waiting);
    if (answer.worldBossId != 0) return enterWorldBoss(answer, wanted);
    if (!entry) {
        if (answer.result != 0) leaveUnwantedBattle();
        return;
    }
    enterDungeon(answer, *entry, wanted);
}

void NetWorker::_msg_Function_RespDungeonInfo(MessageView message) {
    record("MSG_RESP_DUNGEON_INFO");
    const bool waiting = overlay().isWaitShown();
    endWait();
    const auto info = decode<MSG_RESP_DUNGEON_INFO>(message);
    const auto request = answered<MSG_REQUEST_DUNGEON_INFO>();
    if (!request || !stillEntering({request->dungeonId}, waiting)) {
        if (request && info.dungeonId == request->dungeonId) leaveUnwantedBattle();
        return;
    }
    BattleContext& context = player().battle();
    if (info.dungeonId == 0 || info.dungeonId != request->dungeonId) {
        record("(Error) tmpEnter: %d, baseID: %d", request->dungeonId, info.dungeonId);
        showMessage(
            formatString("%d,%d,%s", info.dungeonId, request->dungeonId, refusalText(request->dungeonId)));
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
    if (!answered<MSG_REQUEST_WORLD_DUNGEON_INFO>() ||
        !stillEntering({.worldBoss = true}, overlay().isWaitShown())) {
        endWait();
        return leaveUnwantedBattle();
    }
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
