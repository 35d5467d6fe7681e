/*
 * Plays a sequence of animated pages before or after a new player's first battle. showCartoon
 * picks the sequence and starts at page 0; showPage turns touches off while a page plays, the
 * armature's completion callback turns them on again, and the next touch moves on. Going past the
 * last page or pressing the skip button leads to finish(), which enters the tutorial dungeon after
 * the opening, or removes the cartoon and moves on to the starting pet after the closing.
 */
#include "framework/firstrun/CCartoon.h"

#include <span>

#include "battle/sim/PveBattle.h"
#include "data/player/CPlayer.h"
#include "framework/CGameManager.h"
#include "net/Requests.h"
#include "net/protocol/DungeonRequests.h"
#include "ui/Kit.h"
#include "ui/guide/CStoryResume.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/widgets/CJXShield.h"

namespace {

// Pages refer to an armature by index, so one armature can serve several: number 0 plays the first
// opening page and, with another movement, the last closing one.
struct Page {
    size_t armature;
    std::string_view movement;
};
constexpr Page kOpeningPages[]{{0, "kaichang_admin_01"}, {1, "kaichang_admin_1"}, {2, "kaichang_admin_2"}};
constexpr Page kClosingPages[]{{3, "kaichang_admin_3"}, {0, "kaichang_admin_02"}};

std::span<const Page> pagesOf(CartoonKind kind) {
    if (kind == CartoonKind::BeforeFirstBattle) return kOpeningPages;
    return kClosingPages;
}

std::string armatureName(size_t number) {
    return formatString("kaichang_admin_%d", number);
}

void enterFirstDungeon() {
    gameManager().runScene(E_Scene_State::None);
    player().battle().dungeonId = kTutorialDungeon;
    // Without a battle or a resume popup its step is skipped, and the request goes out all the
    // same.
    if (PveBattle* battle = gameManager().getPveBattle()) battle->SetAidPos(kNoSlot);
    if (auto* summary = popup<CStoryResume>()) summary->setResume(kTutorialDungeon);
    sendAndWait(MSG_REQUEST_ENTER_DUNGEON{{}, kTutorialDungeon});
}

}  // namespace

bool CCartoon::init() {
    logInfo("CCartoon::init");
    if (!CJXUpdateLayer::init()) return false;

    addChild(CJXShield::create(E_LAYER_TYPE::Opaque), -1)->openShield(true);
    addChild(ColorLayer::create(colors::kBlack.withAlpha(kOpaque)));
    Layer* center = addCenterLayer(this);
    // Creates kaichang_admin_0 to kaichang_admin_3, hidden and tagged 1 to 4. Page::armature
    // indexes this array, so it has to stay below 4.
    for (size_t number = 0; number < m_armatures.size(); ++number) {
        m_armatures[number] = addArmature(center, armatureName(number), kDesignCenter,
                                          {.hidden = true, .tag = static_cast<int>(number) + 1});
        m_armatures[number]->setOnComplete([this] { _callArmatureMovement(); });
    }
    m_skipButton = addButton(center, "SkipBtn.png", {520, 50}, {.onClick = [this] { OnSkipBtnClicked(); }});
    return true;
}

void CCartoon::showCartoon(CartoonKind kind) {
    m_kind = kind;
    m_page = 0;
    setShow(true, 0);
}

void CCartoon::setUpdate(bool show, unsigned) {
    Sprite* skipPicture = m_skipButton->getSprite();
    // Ends the blinking of an earlier show, so that repeated shows do not stack it. The opacity is
    // reset below because a blink may stop half faded.
    skipPicture->stopAllActions();
    if (!show) return;
    skipPicture->setOpacity(kOpaque);
    skipPicture->run(blinking(1));
    showPage();
}

bool CCartoon::onTouchBegan(const Touch&) {
    if (!isVisibleInTree()) return false;
    ++m_page;
    showPage();
    return true;
}

void CCartoon::showPage() {
    const std::span<const Page> pages = pagesOf(m_kind);
    // The opening has three pages, so 0 to 2 are shown and a touch on the last makes m_page 3,
    // which ends the cartoon.
    if (m_page >= pages.size()) return finish();

    // Off until _callArmatureMovement, so a touch cannot cut a page short; the skip button calls
    // finish() directly.
    setTouchEnabled(false);
    Armature* shown = m_armatures[pages[m_page].armature];
    for (Armature* armature : m_armatures) armature->setVisible(armature == shown);
    shown->play(pages[m_page].movement);
}

void CCartoon::finish() {
    setTouchEnabled(false);
    for (Armature* armature : m_armatures) armature->pause();
    setShow(false, 0);
    // The opening cartoon is only hidden here; the closing one also removes itself, half a second
    // later.
    if (m_kind == CartoonKind::BeforeFirstBattle) return enterFirstDungeon();
    scheduleOnce("leave", 0.5f, [this] { removeSelf(); });
}

void CCartoon::removeSelf() {
    gameManager().createInitSelPet();
    gameManager().runScene(E_Scene_State::StartingPet);
    for (const Page& page : kOpeningPages) {
        const std::string name = armatureName(page.armature);
        engine::ArmatureLibrary::remove(formatString("JsEft/Js_Plot/%s/%s.ExportJson", name, name));
    }
    popups().removeContent(kKind);
}
