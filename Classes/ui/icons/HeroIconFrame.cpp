/*
 * Shows the hero in one formation slot of a player, found by user id and slot. The player's own
 * formation is read from the live data and anyone else's from the stored player records. Both
 * numbers are remembered, so that a later showHeroInfo opens that same slot.
 */
#include "ui/icons/HeroIconFrame.h"

#include "data/managers/PlayerBaseInfoManager.h"
#include "data/player/CPlayer.h"
#include "heroes/detail/CHeroInfo.h"
#include "ui/kit/Builders.h"
#include "ui/pictures/HeroPictures.h"

namespace {

std::optional<MSG_HERO_DB> formationHero(int64_t userId, uint8_t slot) {
    // Checked first, since the slot indexes both formations; it also turns away the initial 255.
    if (slot >= kFormationSlots) return std::nullopt;
    if (userId == player().getUserID()) {
        const MSG_HERO_DB* hero = player().getHeroInfo(player().getCurFormation()[slot]);
        return hero ? std::optional(*hero) : std::nullopt;
    }
    const MSG_PLAYER_BASE_DB* card = PlayerBaseInfoManager::Instance()->GetPlayerBaseInfo(userId);
    return card ? std::optional<MSG_HERO_DB>(card->heroes[slot]) : std::nullopt;
}

}  // namespace

bool HeroIconFrame::init() {
    if (!HeroIconBaseFrame::init()) return false;
    m_level = addLabel(this, FontStyle::Number30, "1", {-3, -32},
                       {.align = HAlign::Right, .box = {100, 50}, .z = kZ});
    m_attribute = addPicture(this, "AttributeIconBall_1.png", {-42, 40}, {.scale = 6.0 / 7, .z = kZ});
    m_advance = addLabel(this, FontStyle::Text22, "", {4, 34}, {.hidden = true, .z = kZ});
    m_friendSkill = addPicture(this, "FriendSkillIcon_1.png", {-42, -40}, {.scale = 17.0 / 29, .z = kZ});
    return true;
}

void HeroIconFrame::refreshByHeroInfo(int64_t userId, uint8_t slot) {
    m_userId = userId;
    m_slot = slot;
    const std::optional<MSG_HERO_DB> hero = formationHero(userId, slot);
    if (!hero) {
        // Forgotten, or the same hero would not replace the placeholder later.
        m_heroId = 0;
        showPlaceholder();
        return;
    }
    // Skips the pictures if the hero is unchanged; the level and stars are set regardless, as they
    // can differ between two copies of one hero.
    refreshByHeroBaseID(hero->baseId);
    m_level->setString(hero->level);
    showAdvanceStars(m_advance, hero->advance);
    SetAttributeIcon(m_attribute, hero->baseId);
    SetFreSkillIcon(m_friendSkill, hero->baseId);
}

void HeroIconFrame::showHeroInfo() {
    // The user id is 0 until the first refresh, and there is nothing to open before it.
    if (m_userId == 0) return;
    if (CHeroInfo* screen = prepareHeroInfo()) screen->showHeroInfoByPlayer(m_userId, m_slot);
}
