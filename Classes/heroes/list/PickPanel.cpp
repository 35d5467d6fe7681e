/*
 * Builds the panel's two layers once, one pinned to the top and one to the bottom, and afterwards
 * rewrites just the two figures. Filling in the figures does not reveal the panel; its owner has
 * to make it visible.
 */
#include "heroes/list/PickPanel.h"

#include "data/tables/CommonTexts.h"
#include "ui/Kit.h"

bool PickPanel::init(std::size_t cap, const PickPanelLayout& layout, std::function<void()> onOk) {
    // The cap is for display, as in 3/12; the limit itself is not enforced here.
    m_cap = cap;
    setVisible(false);

    Node* top = addCenterLayer(this, kPinTop, kHeroListCenter);
    m_count = addLabel(top, layout.countFont, "", layout.countAt, {.box = layout.countBox});
    addButton(top, "new_ui/btn_5.png", {540, 736},
              {.caption = texts::kOk,
               .event = layout.okEvent,
               .font = FontStyle::Text22,
               .onClick = std::move(onOk),
               .scale = layout.okScale,
               .silent = true});

    Node* base = addCenterLayer(this, kPinBottom, kHeroListCenter);
    addLabel(base, FontStyle::Text24, layout.worthCaption, {110, layout.rowY}, {.maxWidth = 110});
    m_worth = addLabel(base, layout.worthFont, "", {320, layout.rowY}, {.box = {300, layout.worthHeight}});
    return true;
}

void PickPanel::show(std::size_t count, uint32_t worth) {
    m_count->setString(formatString("%d/%d", count, m_cap));
    m_worth->setString(worth);
}
