/*
 * Keeps a frame button and an icon in step with one hero id, falling back to placeholder pictures.
 * Derived icons refresh through it and share its way to the detail screen.
 */
#include "ui/icons/HeroIconBaseFrame.h"

#include "data/tables/CStaticDB.h"
#include "heroes/detail/CHeroInfo.h"
#include "home/CMainMenu.h"
#include "ui/kit/Builders.h"
#include "ui/pictures/HeroPictures.h"

namespace {

constexpr std::string_view kPlaceholderFrame = "HeroIconFrame_1.png";
constexpr std::string_view kPlaceholderIcon = "Pet/HeroIcon_2.png";

}  // namespace

bool HeroIconBaseFrame::init() {
    if (!CJXUpdateLayer::init()) return false;
    // With no size of its own, children at the origin are centred on the widget's position.
    setContentSize({});
    m_button = addButton(this, kPlaceholderFrame, {}, {.z = kZ});
    m_icon = addPicture(this, kPlaceholderIcon, {}, {.z = kZ});
    return true;
}

void HeroIconBaseFrame::refreshByHeroBaseID(uint16_t id, bool force) {
    // The id starts at 0, so an unforced refresh with 0 leaves the placeholder from init.
    if (id == m_heroId && !force) return;
    m_heroId = id;
    if (!CStaticDB::Instance()->getHeroInfo(id)) {
        showPlaceholder();
        return;
    }
    SetHeroFrameBtn(m_button, id);
    SetHeroIcon(m_icon, id);
}

void HeroIconBaseFrame::showPlaceholder() {
    setPicture(m_button, kPlaceholderFrame);
    setPicture(m_icon, kPlaceholderIcon);
}

void HeroIconBaseFrame::setIconGray(bool gray) {
    const Rgb color = gray ? colors::kGray : colors::kWhite;
    m_button->setColor(color);
    m_icon->setColor(color);
}

void HeroIconBaseFrame::showHeroInfo() {
    if (m_heroId == 0) return;
    if (CHeroInfo* screen = prepareHeroInfo()) screen->showHeroInfoByBaseId(m_heroId, false);
}

CHeroInfo* HeroIconBaseFrame::prepareHeroInfo() const {
    CHeroInfo* screen = mainMenu() ? mainMenu()->getHeroInfo() : nullptr;
    // Set before the caller shows a hero on the screen.
    if (screen) screen->setOpener(m_opener);
    return screen;
}
