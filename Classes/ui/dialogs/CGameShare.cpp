/*
 * Builds the dialog that lets the player boast about a result through one of three share channels.
 * Showing it stores the kind of result, setSubject stores the number that goes with it, and a tap
 * on a channel turns the two into a text for the platform. Both are read only at that tap, so a
 * changed subject needs no redraw.
 */
#include "ui/dialogs/CGameShare.h"

#include "data/tables/CStaticDB.h"
#include "framework/platform/PlatformManager.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kBoastOfVictory{40777};
constexpr TextId kBoastOfHero{40778};
constexpr TextId kBoastOfPeaches{40779};

constexpr uint16_t kMascotHero = 71;
constexpr uint8_t kChannels = 3;

std::string heroName(uint32_t baseId) {
    // The cast keeps the low 16 bits of the id. A hero that the table lacks yields an empty name,
    // not a failure.
    const T_HeroInfo* hero = CStaticDB::Instance()->getHeroInfo(static_cast<uint16_t>(baseId));
    return hero ? textOf(hero->name) : "";
}

}  // namespace

bool CGameShare::init() {
    logInfo("CGameShare::init");
    if (!CJXUpdateLayer::init()) return false;

    addShield(this);
    Sprite* panel = addPicture(addCenterLayer(this), "ActiviesResumeBg.png", {320, 480});
    addPicture(panel, "TextIcon_27.png", {320, 200});
    addPicture(panel, "ActiviesResumeArrow.png", {320, 160});
    addPicture(panel, CreateHeroCircleIcon(kMascotHero), {70, 200}, {.scale = 1.1});
    // Channels count from 1, both in the picture names and in the call to the platform. The
    // buttons stand at x 180, 330 and 480.
    for (uint8_t channel = 1; channel <= kChannels; ++channel) {
        addButton(panel, formatString("new_ui/Share_%d.png", channel), {30 + 150 * channel, 100},
                  {.onClick = [this, channel] { OnShareClick(channel); }, .tag = channel});
    }
    addButton(panel, "new_ui/btn_close_1.png", {580, 200},
              {.onClick = [this] { OnCloseClick(); }, .touchRange = 1.2});
    return true;
}

void CGameShare::setUpdate(bool show, unsigned kind) {
    // The kind counts only on showing; hiding leaves the last one in place.
    if (show) m_kind = static_cast<ShareKind>(kind);
}

std::string CGameShare::shareText() const {
    switch (m_kind) {
        case ShareKind::SummonedHero: return formatText(kBoastOfHero, heroName(m_subject));
        case ShareKind::Victory: return textOf(kBoastOfVictory);
        case ShareKind::PeachResult: return formatText(kBoastOfPeaches, m_subject);
    }
    return {};
}

void CGameShare::OnShareClick(uint8_t channel) {
    platform().OpenShare(channel, shareText());
}

void CGameShare::OnCloseClick() {
    setShow(false);
}
