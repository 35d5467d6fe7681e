/*
 * Looks up what a star and stage add to a hero's HP, attack and speed, turns the rates into text,
 * and shows the result in a drawer that a tap slides in and out. advanceRatesAt feeds
 * advanceGainText, and show writes the texts whether the drawer is open or shut. m_open holds the
 * state that the drawer is heading for, and _actionAttInfoBg is where it changes.
 */
#include "heroes/growth/AdvanceGains.h"

#include "data/tables/CStaticDB.h"
#include "heroes/OwnedHero.h"
#include "ui/Kit.h"

namespace {

constexpr uint16_t kFirstStarName = 40695;
constexpr TextId kStageLevel{40257};  // %d

constexpr Vec2 kShut{726, 520};
constexpr Vec2 kOpen{535, 520};
constexpr int kWholeRate = 10000;

}  // namespace

AdvanceRates advanceRatesAt(uint8_t stars, uint8_t stage) {
    AdvanceRates rates{};
    const T_HeroAdvanceInfo* row = CStaticDB::Instance()->getHeroAdvanceInfo(stars, stage);
    // Copies no more than both sides hold, so a missing row or a short bonus list leaves zeros.
    for (std::size_t i = 0; row && i < std::min(rates.size(), row->bonuses.size()); ++i)
        rates[i] = row->bonuses[i].rate;
    return rates;
}

std::string advanceGainText(const T_HeroInfo& kind, std::size_t stat, int rate) {
    const std::array<int64_t, 2> wholeBases{kind.advanceBaseHp, kind.advanceBaseAttack};
    // Integer division drops the fraction: a base of 1099 at rate 200 gives 219800 / 10000, so
    // +21. The product is taken in 64 bits.
    if (stat < wholeBases.size()) return formatString("+%d", wholeBases[stat] * rate / kWholeRate);
    // The speed base is in hundredths: 1500 at rate 200 is 15 * 0.02, so +0.30.
    return formatString("+%.2f", kind.advanceBaseSpeed / 100.0 * rate / kWholeRate);
}

bool AdvanceGains::init() {
    m_drawer =
        addButton(this, "new_ui/AttUpInfoBg.png", kShut, {.onClick = [this] { OnAttUpInfoBgClicked(); }});
    addPicture(m_drawer, "TextIcon_14.png", {-105, 0});
    m_arrows = {addPicture(m_drawer, "new_ui/MoveArrow.png", {-105, 66}),
                addPicture(m_drawer, "new_ui/MoveArrow.png", {-105, -61})};
    m_starName = addLabel(m_drawer, FontStyle::Text24, "", {35, 70}, {.box = {200, 50}, .maxWidth = 86});
    // The star name runs right from the left of its box, so the stage ends on the right, inside the frame
    // while the drawer is open.
    m_stage =
        addLabel(m_drawer, FontStyle::Text24, "", {86, 70}, {.anchor = anchors::kRight, .maxWidth = 68});
    for (int i = 0; i < std::ssize(m_gains); ++i) {
        Node* row = addGroup(m_drawer, {0, 28 - 40 * i});
        addPicture(row, "TitleInfo_BG.png", {10, 2}, {.scale = {0.68, 0.9}});
        addPicture(row, "heroInfo_AttributeBG.png", {-38, 1}, {.scale = 1.35});
        addPicture(row, formatString("attributeName_%d.png", i + 1), {-38, 1}, {.scale = 1.1});
        m_gains[i] =
            addLabel(row, FontStyle::Text24, "", {152, 0}, {.box = {300, 50}, .color = colors::kGreen});
    }
    return true;
}

void AdvanceGains::show(const OwnedHero& hero) {
    const AdvanceRates rates = advanceRatesAt(hero.record.stars(), hero.record.stage());
    for (std::size_t i = 0; i < m_gains.size(); ++i)
        m_gains[i]->setString(advanceGainText(hero.kind, i, rates[i]));
    // The star names have consecutive text ids: 3 stars give 40698.
    m_starName->setString(static_cast<TextId>(kFirstStarName + hero.record.stars()));
    m_stage->setString(formatText(kStageLevel, hero.record.stage()));
}

void AdvanceGains::close() {
    // _actionAttInfoBg toggles, so without the check this would open a shut drawer.
    if (m_open) _actionAttInfoBg();
}

void AdvanceGains::_actionAttInfoBg() {
    m_open = !m_open;
    // A tap during a slide turns the drawer back from where it is.
    m_drawer->stopAllActions();
    m_drawer->run(act::moveTo(0.1f, m_open ? kOpen : kShut));
    for (Sprite* arrow : m_arrows) arrow->setRotation(m_open ? 180 : 0);
}
