/*
 * Draws the player's VIP level, a bar and a line about the next level, and fills them from the VIP
 * table. The nodes are made once in init, and refresh only rewrites their texts and switches
 * between the ordinary look and that of the highest level.
 */
#include "shop/recharge/VipProgress.h"

#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kRechargeMoreToReach{40448};  // %d: diamonds

}  // namespace

bool VipProgress::init(float nextLevelY) {
    Node* own = addGroup(this, {0, 800});
    addPicture(own, "icon_vip.png", {100, 0}, {.scale = 0.8f});
    m_level = addLabel(own, FontStyle::Number42, "", {155, 0}, {.color = colors::kGold});
    addLabel(own, FontStyle::Text20, "EXP", {230, 0});
    addPicture(own, "VipProgressIconBG.png", {380, 0}, {.scale = 0.85f});
    m_bar = addProgressBar(own, "VipProgressIcon.png", {380, 0}, {.scale = 0.85f});
    m_progress = addLabel(own, FontStyle::Number24, "", {380, 0});

    // This background hangs on the node itself and not on m_nextLine, so it stays when
    // showHighestLevel hides the line.
    addPicture(this, "title_bg.png", {285, nextLevelY});
    m_nextLine = addGroup(this, {0, nextLevelY});
    m_missing =
        addLabel(m_nextLine, FontStyle::Text26, "", {355, 0}, {.anchor = anchors::kRight, .maxWidth = 315});
    addPicture(m_nextLine, "icon_vip.png", {390, 0}, {.scale = 0.8f});
    m_nextLevel =
        addLabel(m_nextLine, FontStyle::Number40, "0", {430, 0}, {.color = colors::kGold, .maxWidth = 34});
    return true;
}

void VipProgress::refresh() {
    const T_VipInfo* own = playerVip();
    if (!own) return;
    m_level->setString(own->level);

    const CVipManager& table = *CVipManager::Instance();
    // The highest level has no next row to measure against, so the bar is simply full.
    if (own->level >= table.getMaxLevel()) {
        showHighestLevel(true);
        m_bar->setPercentage(100);
    } else if (const T_VipInfo* next = table.GetVipInfo(own->level + 1)) {
        // Both figures count from the own level's threshold, in 64 bits. With thresholds of 100
        // and 300 and a credit of 150, the bar reads 50/200 and the line asks for 150 more.
        const int64_t have = int64_t{player().getChargeCredit()} - own->threshold;
        const int64_t need = int64_t{next->threshold} - own->threshold;
        showHighestLevel(false);
        m_progress->setString(formatString("%d/%d", have, need));
        m_bar->setPercentage(percentOf(have, need));
        m_missing->setString(formatText(kRechargeMoreToReach, need - have));
        m_nextLevel->setString(next->level);
    }
}

void VipProgress::showHighestLevel(bool highest) {
    m_progress->setVisible(!highest);
    m_nextLine->setVisible(!highest);
}
