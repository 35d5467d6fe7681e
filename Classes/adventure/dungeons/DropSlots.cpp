/*
 * Works out what a dungeon's monsters can drop, shows such a drop as a slot, and leads from a drop
 * pop-up to the hero detail screen.
 */
#include "adventure/dungeons/DropSlots.h"

#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "heroes/detail/CHeroInfo.h"
#include "home/CMainMenu.h"

std::vector<T_Reward> possibleDrops(const T_DungeonInfo& dungeon) {
    std::vector<T_Reward> drops;
    // Type and id together identify a drop, so item 7 and hero 7 both stay while a second item 7
    // is ignored. Id 0 marks an unused drop. The amount is set to 1, which addDropSlot does not
    // display.
    const auto addOnce = [&drops](RewardType type, uint16_t id) {
        const auto isSame = [=](const T_Reward& drop) { return drop.type == type && drop.id == id; };
        if (id != 0 && std::ranges::none_of(drops, isSame)) drops.push_back({type, 1, id});
    };
    for (const auto& wave : dungeon.monsters) {
        for (const MonsterPlacement& placement : wave) {
            // Id 0 ends this wave only, and the next wave is still read. A monster without a table
            // row is skipped alone.
            if (placement.monsterId == 0) break;
            const T_MonsterInfo* monster = CStaticDB::Instance()->getMonsterInfo(placement.monsterId);
            if (!monster) continue;
            for (const T_ItemDrop& item : monster->itemDrops) addOnce(RewardType::Item, item.itemId);
            for (const HeroDrop& hero : monster->heroDrops) addOnce(RewardType::Hero, hero.heroId);
        }
    }
    return drops;
}

RewardSlot* addDropSlot(Node* parent, Vec2 at, const T_Reward& drop, RewardSlotOptions options) {
    options.bubble = options.frame.heroQuality = true;
    RewardSlot* slot = addRewardSlot(parent, at, options);
    // The slot is filled before its amount label and icon are adjusted below.
    slot->show(drop);
    slot->amountLabel()->setVisible(drop.amount > 1);

    const T_ItemInfo* item =
        drop.type == RewardType::Item ? CStaticDB::Instance()->getItemInfo(drop.id) : nullptr;
    Node* mark = slot->icon()->getChildByTag(kFragmentMarkTag);
    if (item && item->kind == ItemKind::ItemFragment) mark->setVisible(true);
    // A drop's fragment mark, a hero's fragment's too, lies on the middle of its icon.
    const Size icon = slot->icon()->getContentSize();
    mark->setPosition({icon.width / 2, icon.height / 2});
    return slot;
}

void leaveForHeroDetail(CJXUpdateLayer& popup, HeroInfoOpener opener, uint16_t baseId) {
    auto* detail = menuScreen<CHeroInfo>();
    // Checked before the pop-up is hidden, so it stays on screen if there is no detail screen to
    // go to.
    if (!detail) return;
    popup.setShow(false, 0);
    detail->setOpener(opener);
    detail->showHeroInfoByBaseId(baseId);
    gameManager().runScene(E_Scene_State::MainMenu);
}
