/*
 * Lays out the panel of one aid hero with placeholder pictures and empty labels, then fills them
 * from an aid record. init creates the parts once and keeps pointers to those that change. show
 * replaces their pictures and texts in place, so it can be called again for another aid. The
 * pictures follow from the hero's base id alone.
 */
#include "adventure/entry/AidPanel.h"

#include "adventure/entry/AidRow.h"
#include "heroes/OwnedHero.h"
#include "net/protocol/PlayerRecords.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kNameless{40125};
constexpr TextId kFriendshipCost{40457};
constexpr float kStatValueEnd = 560;

}  // namespace

bool AidPanel::init(std::function<void()> onHeroClick) {
    Sprite* panel = addPicture(this, "CommonBg_14.png", {});
    m_frame = addButton(panel, CreateHeroFrameBtn(kPlaceholderHero), {92, 154},
                        {.onClick = std::move(onHeroClick), .scale = 1.2f});
    // The icon is a child of the frame, so it shares the frame's 1.2 scale.
    m_icon = addPicture(m_frame, CreateHeroIcon(kPlaceholderHero), {});
    m_attribute = addPicture(panel, "", {50, 190}, {.scale = 0.75f});
    m_friendSkill = addPicture(panel, "", {135, 115}, {.scale = 0.75f});
    m_attackType = addPicture(panel, "", {222, 138});
    m_name = addLabel(panel, FontStyle::Outline22, "", {345, 190}, {.box = {300, 60}, .fontSize = 26});
    m_level = addLabel(panel, FontStyle::Number34, "", {115, 58});

    // Each stat has a value beside it, ending at the panel's right side; the aid's stats are not shown, so
    // the values stay empty.
    float y = 182;
    // The three rows stand at y 182, 147 and 112.
    for (const TextId stat : {texts::kHp, texts::kAttack, texts::kSpeed}) {
        addLabel(panel, FontStyle::Text24, stat, {350, y});
        addLabel(panel, FontStyle::Text24, "", {kStatValueEnd, y}, {.anchor = anchors::kRight});
        y -= 35;
    }
    addPicture(panel, "FighterBg.png", {455, 84});
    addLabel(panel, FontStyle::Text24, texts::kFightValue, {400, 84}, {.color = colors::kGold});
    addLabel(panel, FontStyle::Text22, kFriendshipCost, {282, 56});
    m_cost = addLabel(panel, FontStyle::Number32, "", {370, 55});
    return true;
}

void AidPanel::show(const MSG_AID_DB& aid) {
    SetHeroFrameBtn(m_frame, aid.heroBaseId);
    SetHeroIcon(m_icon, aid.heroBaseId);
    SetAttributeIcon(m_attribute, aid.heroBaseId);
    SetFreSkillIcon(m_friendSkill, aid.heroBaseId);
    SetAtkTypeIcon(m_attackType, aid.heroBaseId);
    m_level->setString(aid.heroLevel);
    // The fallback here is a fixed text, while the aid list asks for a random name.
    m_name->setString(aid.name.empty() ? textOf(kNameless) : aid.name.str());
    // The cost is worked out at this moment, so a friendship that changes later shows only after
    // the next call.
    m_cost->setString(aidCostOf(aid));
}
