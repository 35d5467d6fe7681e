#include "heroes/list/HeroGridCell.h"

#include "data/HeroValueManager.h"
#include "heroes/OwnedHero.h"
#include "heroes/list/HeroOrder.h"
#include "ui/Kit.h"

namespace {

constexpr Rgb kMarkedTint{128, 128, 128};
constexpr float kUnmarkedScale = 1.333f;
constexpr float kMarkScale = 1;

// The tags of a cell's parts; those of the frame, the icon and the skill icon count on by the column.
constexpr int kIconTag = 0;
constexpr int kLevelTag = 1;
constexpr int kAttributeTag = 2;
constexpr int kSkillTag = 10;
constexpr int kValueTag = 10;
constexpr int kStatusMarkTag = 20;
constexpr int kTickTag = 30;
constexpr int kNameTag = 50;
constexpr int kExpBadgeTag = 60;
constexpr int kGoldBadgeTag = 70;
constexpr int kSelectionTag = 80;
constexpr int kFrameTag = 120;

/// Empty for the keys that the cell shows anyway.
Caption sortedFigure(uint32_t onlyId, HeroSortKey key) {
    using enum HeroSortKey;
    switch (key) {
        case Speed: return formatString("%.2f", HeroValueManager::Instance()->getHeroSpeedSelf(onlyId));
        case Fight:
        case Hp:
        case Attack:
        case OfferedExp: return HeroOrder::_getSortValue(onlyId, {key});
        default: return {};
    }
}

std::string_view badgeOf(const OwnedHero& hero) {
    return hero.isExpHero() ? "ExpHero.png" : hero.isGoldHero() ? "GoldHero.png" : "";
}

}  // namespace

bool HeroGridCell::init(int column, const Handler& onTap, const Handler& onHold) {
    m_frame = addPicture(this, qualityFramePicture(1), {}, {.scale = kScale, .tag = kFrameTag + column});
    m_content = addGroup(this, {}, {.hidden = true});

    m_icon = addButton(m_content, CreateHeroCircleIconBtn(kPlaceholderHero), {},
                       {.inList = true,
                        .onClick = [this, onTap] { onTap(m_hero); },
                        .scale = kScale,
                        .tag = kIconTag + column});
    m_icon->on(TouchEvent::LongPress, [this, onHold] { onHold(m_hero); });
    m_statusMark =
        addPicture(m_icon, "", {}, {.hidden = true, .scale = kUnmarkedScale, .tag = kStatusMarkTag});
    m_badgeHolder = addGroup(m_icon);
    m_selectionMarks = addGroup(m_icon, {}, {.hidden = true});
    addPicture(m_selectionMarks, "HeroSelect.png", {}, {.tag = kSelectionTag});
    addPicture(m_selectionMarks, "Tick_Icon.png", {}, {.scale = 1.111, .tag = kTickTag});
    // Cells stand 116 points apart: a name, scaled with the icon, leaves a gap to the next.
    m_name = addLabel(m_icon, FontStyle::Text20, "", {0, -67}, {.maxWidth = 104 / kScale, .tag = kNameTag});

    // The skill icon carries the attribute, the level and the value in its own space, so they shrink with it.
    m_skill = addPicture(m_content, "", {39, -38}, {.scale = 0.5, .tag = kSkillTag + column});
    m_attribute = addPicture(m_skill, "", {-127, 185}, {.scale = 1.5, .tag = kAttributeTag});
    m_level = addLabel(m_skill, FontStyle::Text32, "", {-45, 30},
                       {.align = HAlign::Left, .box = {200, 60}, .tag = kLevelTag});
    m_value = addLabel(m_skill, FontStyle::Number40, "", {-50, 176},
                       {.align = HAlign::Right, .box = {200, 60}, .hidden = true, .tag = kValueTag});
    return true;
}

void HeroGridCell::showHero(uint32_t onlyId, HeroSortKey sortKey) {
    const auto hero = findOwnedHero(onlyId);
    m_hero = hero ? onlyId : 0;
    m_content->setVisible(hero.has_value());
    showMaterialBadge(hero ? badgeOf(*hero) : "");
    if (!hero) return setPicture(m_frame, qualityFramePicture(1));

    const uint16_t baseId = hero->kind.ID;
    SetHeroFrame(m_frame, baseId);
    SetHeroCircleIconBtn(m_icon, baseId);
    SetFreSkillIcon(m_skill, baseId);
    SetAttributeIcon(m_attribute, baseId);
    SetHeroNameWithAdvance(m_name, textOf(hero->kind.name), hero->record.advance);
    m_level->setString(formatString("Lv%d", hero->record.level));
    const Caption figure = sortedFigure(onlyId, sortKey);
    m_value->setString(figure);
    m_value->setVisible(figure.isGiven());
}

void HeroGridCell::showMaterialBadge(std::string_view picture) {
    m_badgeHolder->removeAllChildren();
    if (picture.empty()) return;
    addPicture(m_badgeHolder, picture, {}, {.tag = picture == "ExpHero.png" ? kExpBadgeTag : kGoldBadgeTag})
        ->run(act::forever(act::sequence(act::fadeOut(1.2f), act::delay(1), act::fadeIn(1.2f))));
}

// The mark is built larger than it shows; each mark that is set shows at its own size.
void HeroGridCell::setStatusMark(std::string_view picture) {
    setPicture(m_statusMark, picture);
    if (!picture.empty()) m_statusMark->setScale(kMarkScale);
    m_statusMark->setVisible(!picture.empty());
    m_icon->setColor(picture.empty() ? colors::kWhite : kMarkedTint);
}

void HeroGridCell::setSelected(bool selected) {
    m_selectionMarks->setVisible(selected);
    m_badgeHolder->setVisible(!selected);
    // The end of a press would also take the grey off a marked hero.
    m_icon->setHighlightEnabled(!selected && !m_statusMark->isVisible());
}
