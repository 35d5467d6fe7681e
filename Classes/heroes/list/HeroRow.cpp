/*
 * Builds one row of the browsed list and refills it whenever the row is given another hero. The
 * widgets are created once, without a hero's data, and a refill looks the hero up afresh and
 * rewrites them, so one row can serve many heroes as the list scrolls. The shortcuts read m_hero
 * at the moment of the tap. Those that lead to intensifying and advancing check the player's level
 * and look the hero up again before they hand over to another screen.
 */
#include "heroes/list/HeroRow.h"

#include "data/HeroValueManager.h"
#include "data/player/CPlayer.h"
#include "heroes/OwnedHero.h"
#include "heroes/growth/CHeroAdvance.h"
#include "heroes/growth/CHeroIntensify.h"
#include "heroes/list/CHeroList.h"
#include "heroes/list/PickRules.h"
#include "home/CMainMenu.h"
#include "home/FeatureLevels.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kLevelCaption{40386};
constexpr TextId kFightCaption{40878};
constexpr TextId kIntensify{40879};
constexpr TextId kAdvance{40880};
constexpr int kIntensifyTag = 100;
constexpr int kAdvanceTag = 200;

/// One less than the pick of a target asks for, as on the detail screen.
constexpr uint8_t kLeastAdvancedQuality = 3;

// The order of the tests is the precedence: a hero in the current formation gets the first tag
// even when it would pass a later test as well.
std::string_view statusTagOf(const OwnedHero& hero) {
    if (player().isInCurFormation(hero.record.onlyId)) return "new_ui/VerSpeTagBg_2.png";
    if (isCurrentJunior(hero.record.onlyId)) return "new_ui/VerSpeTagBg_1.png";
    return player().isFetterID(hero.kind.fetterId) ? "new_ui/VerSpeTagBg_3.png" : "";
}

}  // namespace

bool HeroRow::init() {
    addPicture(this, "new_ui/HeroVerListBg_1.png", {309, 80});
    addPicture(this, "new_ui/HeroVerListBg_2.png", {309, 80});
    m_frame = addPicture(this, "", {92, 82});
    // One action serves both the tap and the long press. It captures the row and not a hero, so it
    // opens whichever hero the row shows by then.
    const auto showDetail = [this] { OnVerHeroBtnClicked(); };
    m_icon = addButton(this, CreateHeroIconBtn(kPlaceholderHero), {92, 82},
                       {.inList = true, .onClick = showDetail});
    setOnClick(m_icon, showDetail, TouchEvent::LongPress);
    m_skill = addPicture(this, "", {35, 128}, {.scale = 0.6});
    m_attribute = addPicture(this, "", {36, 38});

    addPanel(this, "CommonName_BG.png", {263, 109}, {216, 34});
    m_name = addLabel(this, FontStyle::Text24, "", {162, 110}, {.anchor = anchors::kLeft, .maxWidth = 200});
    m_stars = addStarRow(this, {388, 108}, {.spacing = 27});
    // Puts a caption and an empty figure at the same height, the figure starting at x 240. The
    // caption never changes, so just the figure's label is returned for refilling.
    const auto addFigure = [this](TextId caption, Vec2 captionAt) {
        addLabel(this, FontStyle::Text20, caption, captionAt);
        const float y = captionAt.y;
        return addLabel(this, FontStyle::Text22, "", {240, y}, {.anchor = anchors::kLeft});
    };
    m_level = addFigure(kLevelCaption, {178, 73});
    m_fight = addFigure(kFightCaption, {188, 45});
    m_statusTag = addPicture(this, "", {550, 135});

    const auto addShortcut = [this](TextId caption, float x, int tag, std::function<void()> action) {
        return addButton(
            this, "new_ui/btn_19.png", {x, 56},
            {.caption = caption, .inList = true, .onClick = std::move(action), .scale = 0.75, .tag = tag});
    };
    m_intensify = addShortcut(kIntensify, 413, kIntensifyTag, [this] { OnVerIntensifyBtnClicked(); });
    m_advance = addShortcut(kAdvance, 532, kAdvanceTag, [this] { OnVerAdvanceBtnClicked(); });
    return true;
}

void HeroRow::_setVerHeroInfo(uint32_t onlyId) {
    m_hero = onlyId;
    const auto hero = findOwnedHero(onlyId);
    setVisible(hero.has_value());
    // Leaves the previous hero's contents in the hidden widgets; the next owned hero overwrites
    // them.
    if (!hero) return;

    const uint16_t baseId = hero->kind.ID;
    SetHeroFrame(m_frame, baseId);
    SetHeroIconBtn(m_icon, baseId);
    SetFreSkillIcon(m_skill, baseId);
    SetAttributeIcon(m_attribute, baseId);
    SetHeroNameWithAdvance(m_name, textOf(hero->kind.name), hero->record.advance);
    m_level->setString(hero->record.level);
    m_fight->setString(HeroValueManager::Instance()->getHeroFightSelf(onlyId));
    m_stars->showHeroWithNextStar(hero->kind);

    const std::string_view tag = statusTagOf(*hero);
    setPicture(m_statusTag, tag);
    m_statusTag->setVisible(!tag.empty());
    // Material heroes get neither shortcut. Otherwise the two are independent: a 2-star hero below
    // its level cap shows intensify alone, and a 3-star hero at the cap shows advance alone.
    m_intensify->setVisible(!hero->isMaterial() && !hero->isAtLevelCap());
    m_advance->setVisible(!hero->isMaterial() && hero->kind.Star >= kLeastAdvancedQuality);
}

void HeroRow::OnVerHeroBtnClicked() const {
    popups().noticeGuideContinue();
    if (auto* list = existingScreen<CHeroList>()) list->showDetail(m_hero);
}

void HeroRow::OnVerIntensifyBtnClicked() const {
    popups().noticeGuideContinue();
    if (!requireLevel(kIntensifyLevel) || !findOwnedHero(m_hero)) return;
    if (auto* screen = menuScreen<CHeroIntensify>()) screen->setOpener(MenuState::HeroList);
    if (auto* list = existingScreen<CHeroList>()) list->beginIntensify(m_hero);
}

void HeroRow::OnVerAdvanceBtnClicked() const {
    popups().noticeGuideContinue();
    // The hero may have gone since the row was filled, hence the second lookup.
    if (!requireLevel(kAdvanceLevel) || !findOwnedHero(m_hero)) return;
    auto* screen = menuScreen<CHeroAdvance>();
    if (!screen) return;
    // Target and opener are set before the menu changes state, so the screen has both when it
    // comes up.
    screen->setTatgetID(m_hero);
    screen->setOpener(MenuState::HeroList);
    mainMenu()->setLayerState(MenuState::Advance);
}
