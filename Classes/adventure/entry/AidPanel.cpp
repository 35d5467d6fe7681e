#include "adventure/entry/AidPanel.h"

#include "adventure/entry/AidRow.h"
#include "heroes/OwnedHero.h"
#include "net/protocol/PlayerRecords.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kNameless{40125};
constexpr TextId kFriendshipCost{40457};

}  // namespace

bool AidPanel::init(std::function<void()> onHeroClick) {
    Sprite* panel = addPicture(this, "CommonBg_14.png", {});
    m_frame = addButton(panel, CreateHeroFrameBtn(kPlaceholderHero), {92, 140},
                        {.onClick = std::move(onHeroClick), .scale = 1.2f});
    m_icon = addPicture(m_frame, CreateHeroIcon(kPlaceholderHero), {});
    m_attribute = addPicture(panel, "", {50, 180}, {.scale = 0.75f});
    m_friendSkill = addPicture(panel, "", {135, 100}, {.scale = 0.75f});
    m_attackType = addPicture(panel, "", {222, 125});
    m_name =
        addLabel(panel, FontStyle::Outline22, "", {180, 185}, {.anchor = anchors::kLeft, .fontSize = 26});
    m_level = addLabel(panel, FontStyle::Number34, "", {92, 45});

    float y = 182;
    for (const TextId stat : {texts::kHp, texts::kAttack, texts::kSpeed}) {
        addLabel(panel, FontStyle::Text24, stat, {400, std::exchange(y, y - 35)});
    }
    addPicture(panel, "FighterBg.png", {455, 70});
    addLabel(panel, FontStyle::Text24, texts::kFightValue, {400, 70}, {.color = colors::kGold});
    addLabel(panel, FontStyle::Text22, kFriendshipCost, {330, 30}, {.anchor = anchors::kRight});
    m_cost = addLabel(panel, FontStyle::Number32, "", {370, 30});
    return true;
}

void AidPanel::show(const MSG_AID_DB& aid) {
    SetHeroFrameBtn(m_frame, aid.heroBaseId);
    SetHeroIcon(m_icon, aid.heroBaseId);
    SetAttributeIcon(m_attribute, aid.heroBaseId);
    SetFreSkillIcon(m_friendSkill, aid.heroBaseId);
    SetAtkTypeIcon(m_attackType, aid.heroBaseId);
    m_level->setString(aid.heroLevel);
    m_name->setString(aid.name.empty() ? textOf(kNameless) : aid.name.str());
    m_cost->setString(aidCostOf(aid));
}
