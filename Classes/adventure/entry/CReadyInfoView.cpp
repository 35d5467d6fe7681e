// The view of the team and its aid hero.
#include "adventure/entry/AidPanel.h"
#include "adventure/entry/CReadyInfo.h"
#include "adventure/entry/EntryCheck.h"
#include "data/HeroValueManager.h"
#include "data/player/CPlayer.h"
#include "heroes/OwnedHero.h"
#include "heroes/detail/CHeroInfo.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kCaptainStays{40219};
constexpr uint8_t kCaptainSlot = 0;
constexpr int kZDragged = 9999;

}  // namespace

// Creates the view with placeholders; setUpdate fills in the team each time the screen is shown.
// The centre layer must come first, since the other parts are added to it.
bool CReadyInfo::init() {
    logInfo("CReadyInfo::init");
    if (!MenuScreen::init()) return false;

    m_centerLayer = addCenterLayer(this);
    addPicture(m_centerLayer, "btn_3.png", {320, 803}, {.scale = 1.5f});
    m_title = addLabel(m_centerLayer, FontStyle::Text24, "", {320, 803}, {.maxWidth = 180});
    // Silent, because OnFighterBtnClicked plays the click itself.
    addButton(m_centerLayer, "BtnBg_14.png", {320, 245},
              {.onClick = [this] { OnFighterBtnClicked(); }, .silent = true});
    addBackButton(m_centerLayer, [this] { OnBackBtnClicked(); });

    _createTeamInfo();
    m_aidPanel = addNode(m_centerLayer, AidPanel::create([this] { OnReinHeroBtnPointClick(); }), {321, 425});
    return true;
}

void CReadyInfo::_createTeamInfo() {
    Sprite* panel = addPicture(m_centerLayer, "CommonBg_14.png", {320, 665});
    for (uint8_t slot = 0; slot < kFormationSlots; ++slot) {
        // Slot 0 stands at x 150 and slot 2 at 150 + 240 = 390. The handler captures the slot by
        // value, as the loop variable is gone when the click comes.
        CJXButton* frame =
            addButton(panel, CreateHeroFrameBtn(kPlaceholderHero), Vec2(150 + 120 * slot, 91),
                      {.onClick = [this, slot] { OnHeroBtnPointClick(slot); }, .silent = true, .tag = slot});
        m_team[slot] = {frame, addPicture(frame, CreateHeroIcon(kPlaceholderHero), {})};
    }
    // The captain's mark hangs on the frame of slot 0, so it can only be added after the loop has
    // made the frames.
    addPicture(m_team[kCaptainSlot].frame, "CaptainIcon.png", {-37, 35}, {.scale = 0.9f});

    addPicture(panel, "FighterBg.png", {439, 168});
    addLabel(panel, FontStyle::Text26, texts::kFightValue, {370, 168}, {.color = colors::kGold});
    m_teamFight =
        addLabel(panel, FontStyle::Number34, "", {580, 166}, {.box = {300, 50}, .color = colors::kGold});
}

void CReadyInfo::setUpdate(bool show, unsigned) {
    if (!show) return;
    _refreshTeamInfo();
    setShowAction(true);
}

// Sums the fight values of the player's own formation; the aid adds nothing. A slot without a hero
// is skipped, and its frame and icon stay as they were.
void CReadyInfo::_refreshTeamInfo() {
    const Formation formation = player().getCurFormation();
    int fight = 0;
    for (size_t slot = 0; slot < kFormationSlots; ++slot) {
        const MSG_HERO_DB* hero = player().getHeroInfo(formation[slot]);
        if (!hero) continue;
        SetHeroFrameBtn(m_team[slot].frame, hero->baseId);
        SetHeroIcon(m_team[slot].icon, hero->baseId);
        fight += HeroValueManager::Instance()->getHeroFightSelf(hero->onlyId);
    }
    m_teamFight->setString(fight);
}

void CReadyInfo::OnBackBtnClicked() {
    playClick();
    returnToStageChoice();
}

void CReadyInfo::OnHeroBtnPointClick(uint8_t slot) {
    // Tested before the click sound, so a tap on the aid's slot does nothing at all. The lookup
    // below reads the player's own formation and would not find the aid.
    if (slot == m_btReinPos) return;
    playClick();
    if (auto* detail = menuScreen<CHeroInfo>())
        detail->showHeroInfoByOnlyId(player().getCurFormation()[slot]);
}

void CReadyInfo::OnReinHeroBtnPointClick() {
    mainMenu()->setLayerState(MenuState::AidChoice);
}

// ---- Dragging the aid hero

void CReadyInfo::OnHeroBtnJXDown(uint8_t slot) {
    // Only the aid can be dragged, and only one picture at a time. With no aid, m_btReinPos is
    // kNoAidPosition, and the range check keeps a slot of that value from indexing m_team.
    if (slot != m_btReinPos || slot >= kFormationSlots || m_draggedAid) return;
    // The frame lies inside the panel, so its origin goes through world space to become a point of
    // the centre layer, where the dragged picture is placed.
    const Vec2 at = m_centerLayer->toLocal(m_team[slot].frame->toWorld({}));
    m_draggedAid =
        addPicture(m_centerLayer, CreateHeroFrame(m_ReinInfo.heroBaseId), at, {.tag = slot, .z = kZDragged});
    CenterNodeInParent(addPicture(m_draggedAid, CreateHeroIcon(m_ReinInfo.heroBaseId), {}));
}

void CReadyInfo::OnHeroBtnMoved(Vec2 delta) {
    if (m_draggedAid) m_draggedAid->setPosition(m_draggedAid->getPosition() + delta);
}

// The target must be read before OnHeroBtnCancelled, which removes the picture and clears the
// pointer. A drop on slot 2 moves the aid there, a drop on the captain only shows a message and
// leaves the aid where it was, and a drop outside the slots takes it out of the team.
void CReadyInfo::OnHeroBtnUp() {
    if (!m_draggedAid) return;
    const uint8_t target = slotAt(m_draggedAid->getPosition());
    OnHeroBtnCancelled();
    if (target == kCaptainSlot) return showMessage(kCaptainStays);
    m_btReinPos = target;
    _refreshTeamInfo();
}

void CReadyInfo::OnHeroBtnCancelled() {
    // The member is cleared as the picture is removed, so a second call does nothing and a new
    // drag can start.
    if (m_draggedAid) std::exchange(m_draggedAid, nullptr)->removeFromParent();
}

uint8_t CReadyInfo::slotAt(Vec2 point) const {
    for (uint8_t slot = 0; slot < kFormationSlots; ++slot) {
        // The point is turned into world space for the test against each frame. If frames
        // overlapped, the lowest slot would win.
        if (m_team[slot].frame->isInBoundingbox(m_centerLayer->toWorld(point))) return slot;
    }
    return kNoAidPosition;
}

void CReadyInfo::OnDelReinBtnClicked() {
    playClick();
    declineAid();
    _refreshTeamInfo();
}
