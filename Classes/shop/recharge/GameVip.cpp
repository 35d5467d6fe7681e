/*
 * Builds a page that shows one VIP level at a time, with its privileges as a list and its gift as
 * up to five icons. Changes of level go through _callChangeBtnState, which stores the level in
 * m_shownLevel, writes its number and refills gift and list from the static tables. The arrows
 * step from m_shownLevel, while refresh returns it to the player's own level. The nodes made in
 * init are reused for each level.
 */
#include "shop/recharge/GameVip.h"

#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "shop/recharge/VipProgress.h"
#include "ui/Kit.h"
#include "ui/icons/ItemIconFrame.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kRecharge{40353};
constexpr TextId kNoGiftAtLevelZero{40963};

constexpr int kLevelCount = 11;
constexpr float kBrowserY = 680;
constexpr int kPreviousArrow = 100;
constexpr int kNextArrow = 101;

// One line of the list, with up to two numbers for its text. Two zeros mark a privilege that the
// level lacks, and privilegesOf drops such lines.
struct Privilege {
    TextId text{};
    int first = 0;
    int second = 0;
};

/// What a level grants, in the order of the list.
std::vector<Privilege> privilegesOf(const T_VipInfo& row) {
    const T_PlayerInfo* level = CStaticDB::Instance()->getPlayerInfo(player().getLvl());
    // The line tells the whole cap: a bonus of 20 on a level cap of 100 gives 120. Without a bonus
    // the entry is set to 0, so that the plain cap is not listed as a privilege.
    const int staminaCap = row.staminaCapBonus + (level ? level->staminaCap : 0);
    std::vector<Privilege> privileges{
        {TextId{40435}, row.staminaCapBonus == 0 ? 0 : staminaCap},
        {TextId{40436}, row.staminaPurchases},
        {TextId{40438}, row.taskRefreshes},
        {TextId{40439}, row.canFinishTaskAtOnce},
        {TextId{40440}, row.listedPrivilege10},
        {TextId{40441}, row.moneyTreeUses},
        {TextId{40442}, row.elitePurchases},
        {TextId{40443}, row.extraActivePurchases},
        {TextId{40444}, row.mysteryShopRefreshes},
        {TextId{40445}, row.listedPrivilege15},
        {TextId{40446}, row.creditRevives, row.goldRevives},
        {TextId{40447}, row.listedPrivilege18},
        {TextId{40957}, row.towerResets},
        {TextId{40958}, row.hasDoubleSpeed},
        {TextId{40959}, row.listedPrivilege21},
        {TextId{40960}, row.listedPrivilege22},
        {TextId{40961}, row.listedPrivilege25},
    };
    std::erase_if(privileges, [](const Privilege& each) { return each.first == 0 && each.second == 0; });
    return privileges;
}

/// Returns the index of the glyph after the number.
int highlightNumber(CJXLabelFont* line, int firstGlyph, int number) {
    // A number takes as many glyphs as it has digits: 120 from glyph 4 covers glyphs 4 to 6 and
    // returns 7.
    const int end = firstGlyph + static_cast<int>(std::to_string(number).size());
    for (int index = firstGlyph; index < end; ++index) {
        if (Sprite* glyph = line->getChildOfBMFont(index)) glyph->setColor(colors::kGold);
    }
    return end;
}

void addPrivilegeLine(Node* cell, const Privilege& privilege) {
    addPicture(cell, "icon_star.png", {45, 30});
    CJXLabelFont* line =
        addLabel(cell, FontStyle::Text26, formatText(privilege.text, privilege.first, privilege.second),
                 {372, 30}, {.box = {625, 50}, .maxWidth = 455});

    // The text table keeps to three-byte characters before the first number, and to one between the two.
    constexpr size_t kBytesPerGlyph = 3;
    // The byte offset of the first % in the raw text becomes a glyph index: after four three-byte
    // characters it is 12, which gives glyph 4. If the first number is 5, the call returns 5,
    // glyph 5 is the single character between, and the second number starts at glyph 6.
    const size_t conversion = textOf(privilege.text).find('%');
    if (conversion == std::string::npos) return;
    const int gap = highlightNumber(line, static_cast<int>(conversion / kBytesPerGlyph), privilege.first);
    if (privilege.second != 0) highlightNumber(line, gap + 1, privilege.second);
}

}  // namespace

bool GameVip::init() {
    logInfo("GameVip::init()");
    if (!CBigCenterFrame::init(/*withCloseButton=*/true)) return false;
    setTitle("VIP");
    m_vipProgress = m_centerLayer->addChild(VipProgress::create(/*nextLevelY=*/750));
    addButton(m_centerLayer, "new_ui/btn_6.png", {520, 750},
              {.caption = kRecharge, .onClick = [this] { OnVIPPrivilegeClick(); }});
    _createPrivilegeFace();

    addPanel(m_centerLayer, "RechargeCellBG.png", {320, 320}, {606, 650});
    m_privileges = addList(m_centerLayer, {50, 330}, {.cell = {525, 50}, .view = {525, 300}});
    addPicture(m_centerLayer, "new_ui/VipLine.png", {320, 300});
    m_noGift = addLabel(m_centerLayer, FontStyle::Text26, kNoGiftAtLevelZero, {320, 220},
                        {.align = HAlign::Center, .box = {625, 50}});
    // The icons share their height with the hint above, because showGift shows the hint only at
    // level 0 and icons only at other levels.
    float x = 100;
    for (ItemIconFrame*& icon : m_gift) {
        icon = addNode(m_centerLayer, ItemIconFrame::create(), {x, 220});
        x += 120;
    }
    return true;
}

void GameVip::_createPrivilegeFace() {
    constexpr std::string_view kArrow = "new_ui/Left_Btn.png";
    Node* browser = addGroup(m_centerLayer, {0, kBrowserY});
    addPicture(browser, "new_ui/VipArrowBG.png", {320, 0});
    addButton(browser, kArrow, {100, 0}, {.onClick = [this] { OnBtnArrowClick(-1); }, .tag = kPreviousArrow});
    addButton(browser, kArrow, {540, 0}, {.onClick = [this] { OnBtnArrowClick(1); }, .tag = kNextArrow})
        ->setRotation(180);
    addPicture(browser, "icon_vip.png", {250, 0});
    m_shownLevelLabel =
        addLabel(browser, FontStyle::Number40, "", {320, 0}, {.color = colors::kGold, .fontSize = 50});
    addPicture(browser, "new_ui/PrivilegeIcon.png", {390, 0});
}

void GameVip::setUpdate(bool show, unsigned /*arg*/) {
    if (show) refresh();
}

void GameVip::refresh() {
    m_vipProgress->refresh();
    // Without a VIP row for the player the page keeps the level it had.
    if (const T_VipInfo* own = playerVip()) _callChangeBtnState(own->level);
}

void GameVip::_callChangeBtnState(int level) {
    m_shownLevel = static_cast<uint8_t>(level);
    m_shownLevelLabel->setString(level);
    _changeVipInfo(m_shownLevel);
}

void GameVip::_changeVipInfo(uint8_t level) {
    showGift(level);
    showPrivileges(level);
}

void GameVip::showGift(uint8_t level) {
    m_noGift->setVisible(level == 0);
    const auto& gifts = CStaticDB::Instance()->GetVipRewardInfo();
    const auto gift = gifts.find(level);
    // Level 0 goes on without a gift row, to hide the icons of the level shown before.
    if (level != 0 && gift == gifts.end()) return;

    for (size_t slot = 0; slot < m_gift.size(); ++slot) {
        // Level 0 is tested first, as gift may then be the end iterator and must not be read.
        // Slots beyond the rewards are hidden: three rewards fill slots 0 to 2 and hide 3 and 4.
        const bool filled = level != 0 && slot < gift->second.rewards.size();
        m_gift[slot]->setVisible(filled);
        if (!filled) continue;
        const T_Reward reward = gift->second.rewards[slot];
        m_gift[slot]->refresh(reward.type, reward.id, reward.amount);
    }
}

void GameVip::showPrivileges(uint8_t level) {
    const T_VipInfo* row = CVipManager::Instance()->GetVipInfo(level);
    const std::vector<Privilege> privileges = row ? privilegesOf(*row) : std::vector<Privilege>{};
    fillList(m_privileges, privileges.size(),
             [&](Node* cell, int index) { addPrivilegeLine(cell, privileges[index]); });
}

void GameVip::OnBtnArrowClick(int step) {
    // Adding the count keeps the sum from going below 0, where % would give a negative result.
    // From level 0 a step of -1 gives 10 % 11 = 10, and from level 10 a step of 1 gives 22 % 11 =
    // 0.
    _callChangeBtnState((m_shownLevel + step + kLevelCount) % kLevelCount);
}

void GameVip::OnVIPInfoClick(const Node* sender) {
    _callChangeBtnState(sender->getTag());
}

void GameVip::OnVIPPrivilegeClick() {
    setShow(false);
    popups().show(PopupKind::Recharge);
}

bool GameVip::onTouchBegan(const Touch& touch) {
    m_swipeStartX = touch.location.x;
    return shownPage() && shownPage()->containsWorldPoint(touch.location);
}

void GameVip::onTouchMoved(const Touch& touch) {
    if (Node* page = shownPage()) page->setPositionX(page->getPosition().x + touch.delta().x);
}

void GameVip::onTouchEnded(const Touch& touch) {
    constexpr float kTurnSeconds = 0.5f;
    if (touch.location.x == m_swipeStartX) return;
    const bool leftwards = touch.location.x < m_swipeStartX;
    // The old page has to be fetched before OnBtnArrowClick changes m_shownLevel, for shownPage
    // looks it up by that level. The same call afterwards finds the new page. A swipe to the left
    // goes one level up.
    if (Node* old = shownPage()) {
        old->run(act::spawn(act::moveBy(kTurnSeconds, {leftwards ? -80.0f : 80.0f, 0}),
                            act::fadeOut(kTurnSeconds)));
    }
    OnBtnArrowClick(leftwards ? 1 : -1);
    if (Node* page = shownPage()) {
        page->setPosition({320, kBrowserY});
        page->setVisible(true);
        page->run(act::fadeIn(kTurnSeconds));
    }
}
