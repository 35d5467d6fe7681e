#include "heroes/formation/FetterRow.h"

#include "data/tables/CStaticDB.h"
#include "data/tables/GameText.h"
#include "ui/Kit.h"
#include "ui/icons/HeroIconBaseFrame.h"

namespace {

constexpr std::size_t kMaxPartnersShown = 4;

// The row's children by tag.
constexpr int kOwnerTag = 5;
constexpr int kNameTag = 6;
constexpr int kBonusTag = 7;
constexpr int kPartnerIconTag = 10;  // + the partner's place, as the two below
constexpr int kPartnerNameTag = 20;
constexpr int kPartnerMarkerTag = 30;

constexpr FontStyle kBonusFont = FontStyle::Text18;
constexpr Size kBonusPlate{224, 61};   // the plate stretched 1.7 times in height
constexpr Vec2 kBonusStart{144, 138};  // its left end, and its middle
constexpr float kBonusWrap = 210;      // in points, whatever the size
constexpr float kBonusSize = 16;
constexpr float kLongBonusSize = 13;

CJXLabelFont* addBonus(Node* row, const std::string& text, float fontSize) {
    // A bitmap text wraps at its box's width in font units, but the box is centred in points.
    const float boxWidth = kBonusWrap * fontSpecOf(kBonusFont).cellSize / fontSize;
    return addLabel(row, kBonusFont, text, {kBonusStart.x + boxWidth / 2, kBonusStart.y},
                    {.box = {boxWidth, kBonusPlate.height},
                     .fontSize = fontSize,
                     .tag = kBonusTag,
                     .valign = VAlign::Center});
}

}  // namespace

bool FetterRow::init(const TeamFetter& fetter, const PartnerHandler& onPartner) {
    m_fetter = fetter;
    // The card's picture reaches up to the row's top, so that the owner's name stands inside it.
    addPicture(this, "new_ui/FetterCeilFrame.png", {190, 90});
    addLabel(this, FontStyle::Text18, fetter.owner->name, {190, 180}, {.tag = kOwnerTag});
    // The name's pill keeps clear of the card's left edge, and its text clear of the pill's ends.
    addPanel(this, "change_AttibuteBG.png", {60, 150}, {100, 28});
    m_name = addLabel(this, FontStyle::Text18, fetter.fetter->nameId(), {60, 150},
                      {.maxWidth = 88, .tag = kNameTag});
    addPanel(this, "TitleInfo_BG.png", {250, 138}, kBonusPlate);
    const std::string bonus = GetFetterResume(*fetter.fetter);
    m_bonus = addBonus(this, bonus, kBonusSize);
    // The bonus of five partners runs to four lines, taller than its plate; smaller, it takes three.
    if (m_bonus->getShownSize().height > kBonusPlate.height) {
        m_bonus->removeFromParent();
        m_bonus = addBonus(this, bonus, kLongBonusSize);
    }
    for (const uint16_t series : fetter.partners()) {
        if (m_partners.size() < kMaxPartnersShown) addPartner(series, onPartner);
    }
    return true;
}

void FetterRow::addPartner(uint16_t series, const PartnerHandler& onPartner) {
    const int place = static_cast<int>(m_partners.size());
    const Vec2 at{55 + 90 * static_cast<float>(place), 65};
    auto* icon =
        addNode(this, HeroIconBaseFrame::create(), at, {.scale = 0.65, .tag = kPartnerIconTag + place});
    icon->refreshByHeroBaseID(series);  // a series is numbered after one of its heroes
    CJXButton* button = icon->getButton();
    button->setSwallowsTouches(false);
    button->registerJXDownEvent(isTouchInEnclosingLists);
    setOnClick(
        button, [onPartner, series] { onPartner(series); }, TouchEvent::Click);
    button->on(TouchEvent::LongPress, playClick);

    addLabel(this, FontStyle::Text18, CStaticDB::Instance()->getHeroNameByFetterID(series), {at.x, 25},
             {.maxWidth = 76, .tag = kPartnerNameTag + place});
    m_partners.push_back({series, icon,
                          addPicture(this, "AddHero_BG.png", at,
                                     {.hidden = true, .scale = 0.65, .tag = kPartnerMarkerTag + place})});
}

void FetterRow::showActivation() {
    for (const Partner& partner : m_partners) {
        const bool present = isSeriesPresent(partner.series);
        const bool available = !present && bestHeroOfSeries(partner.series) != 0;
        partner.icon->setIconGray(!present);
        partner.marker->setVisible(available);
        partner.marker->stopAllActions();
        if (available) partner.marker->run(blinking(0.8f));
    }
    const Rgb color = m_fetter.isActive() ? colors::kGreen : colors::kWhite;
    m_name->setColor(color);
    m_bonus->setColor(color);
}
