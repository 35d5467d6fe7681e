/*
 * Builds a row for another player once and fills it again for each card it is given. init and
 * createHero lay out the parts with empty texts and a placeholder hero, and keep pointers to those
 * that change. show then writes a card into them and makes the cell visible. The id stored by show
 * is what a tap on the row or on the hero acts on, so the same cell can stand for different
 * players in turn.
 */
#include "home/friends/PlayerCell.h"

#include "data/HeroValueManager.h"
#include "data/tables/rows/HeroStats.h"
#include "heroes/detail/CHeroInfo.h"
#include "home/CMainMenu.h"
#include "net/protocol/PlayerRecords.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kLevel{40386};

constexpr Rgb kNumberColor{250, 215, 0};
constexpr Rgb kLevelCaptionColor{255, 0, 255};
constexpr Rgb kLevelColor{165, 14, 19};
constexpr uint16_t kPlaceholderHero = 1;

/// What the cell's parts are tagged with.
enum PartTag : int {
    // An owner that adds parts to the cell should pick tags outside this range; 7 is free when the
    // level is not shown.
    kHeroIconTag = 0,
    kHeroFrameTag = 1,
    kFriendSkillTag = 2,
    kAdvanceTag = 3,
    kNameTag = 4,
    kFightValueTag = 5,
    kHeroLevelTag = 6,
    kLevelTag = 7,
};

}  // namespace

bool PlayerCell::init(const Options& options) {
    setContentSize(kSize);
    setVisible(false);
    // The background takes one of three forms: a button that reports the player, a disabled
    // button, or a plain picture. onTap wins if both options are set.
    if (options.onTap) {
        // m_userId is read at the tap, not here, where it is still 0.
        addButton(
            this, "btn_7.png", {314, 57},
            {.inList = true, .onClick = [this, onTap = options.onTap] { onTap(m_userId); }, .scale = 0.98});
    } else if (options.switchedOffButton) {
        addButton(this, "btn_7.png", {314, 57}, {.inList = true, .scale = 0.98})->setStateEnabled(false);
    } else {
        addPicture(this, "btn_7.png", {314, 57}, {.scale = 0.98});
    }
    createHero(options.heroScrollsList);

    addPicture(this, "CommonName_BG.png", {266, 75});
    // The outline font at 24 points, as players' names are everywhere.
    m_name = addLabel(this, FontStyle::Outline20, "", {290, 75},
                      {.box = {210, 35}, .tag = kNameTag, .valign = VAlign::Center});
    addPicture(this, "FightIconBG.png", {246, 30}, {.scale = 0.8});
    addPicture(this, "FriendsIcons_Fight.png", {165, 30}, {.scale = 0.9});
    m_fightValue = addLabel(this, FontStyle::Number25, "", {236, 30},
                            {.color = kNumberColor, .tag = kFightValueTag, .z = 1});

    // Without the level the group is hidden rather than left out, so show can set m_level in
    // either case.
    Node* level = addGroup(this, {}, {.hidden = !options.showsLevel});
    addPanel(level, "PlayerLevelTag.png", {518, 90}, {122, 28});
    addLabel(level, FontStyle::Outline20, kLevel, {493, 90}, {.color = kLevelCaptionColor});
    // A row without the level leaves its tag to the owner's parts.
    m_level = addLabel(level, FontStyle::Text20, "", {548, 90},
                       {.color = kLevelColor, .tag = options.showsLevel ? kLevelTag : Node::kNoTag});
    return true;
}

// The hero pictures need some hero to be created with. The placeholder is not seen, as the cell
// stays hidden until show has replaced it.
void PlayerCell::createHero(bool scrollsList) {
    m_heroFrame =
        addButton(this, CreateHeroFrameBtn(kPlaceholderHero), {80, 57},
                  {.inList = scrollsList, .onClick = [this] { showHeroInfo(); }, .tag = kHeroFrameTag});
    m_heroIcon = addPicture(this, CreateHeroIcon(kPlaceholderHero), {80, 57}, {.tag = kHeroIconTag});
    m_friendSkill = addPicture(this, CreateFreSkillIcon(kPlaceholderHero), {45, 92},
                               {.scale = 0.5, .tag = kFriendSkillTag});
    addLabel(this, FontStyle::Text20, "LV:", {55, 23}, {.color = kNumberColor});
    m_heroLevel = addLabel(this, FontStyle::Text20, "", {174, 23}, {.box = {210, 50}, .tag = kHeroLevelTag});
    m_heroAdvance = addLabel(this, FontStyle::Text20, "", {83, 90}, {.tag = kAdvanceTag});
}

void PlayerCell::show(const MSG_PLAYER_BASE_DB& card) {
    const MSG_HERO_DB& hero = card.heroes[0];
    // Whole division: an advance below kAdvancePerStar gives 0, and the label is hidden instead of
    // reading "+0".
    const int advanceStars = hero.advance / kAdvancePerStar;
    m_userId = card.userId;
    SetHeroFrameBtn(m_heroFrame, hero.baseId);
    SetHeroIcon(m_heroIcon, hero.baseId);
    SetFreSkillIcon(m_friendSkill, hero.baseId);
    m_heroLevel->setString(int{hero.level});
    m_heroAdvance->setString(formatString("+%d", advanceStars));
    m_heroAdvance->setVisible(advanceStars != 0);
    m_name->setString(card.name.str());
    m_fightValue->setString(HeroValueManager::Instance()->getHeroFightOther(&card, 0));
    m_level->setString(int{card.level});
    setVisible(true);
}

void PlayerCell::showHeroInfo() const {
    // Does nothing when the menu gives no details screen.
    if (auto* details = menuScreen<CHeroInfo>()) details->showHeroInfoByPlayer(m_userId, 0);
}
