#include "heroes/list/PickPanel.h"

#include "data/tables/CommonTexts.h"
#include "ui/Kit.h"

bool PickPanel::init(std::size_t cap, TextId worthCaption, std::function<void()> onOk) {
    m_cap = cap;
    setVisible(false);

    Node* top = addCenterLayer(this, kPinTop, kHeroListCenter);
    m_count = addLabel(top, FontStyle::Number30, "", {222, 733});
    addButton(top, "new_ui/btn_5.png", {540, 733},
              {.caption = texts::kOk,
               .font = FontStyle::Text22,
               .onClick = std::move(onOk),
               .scale = 0.9,
               .silent = true});

    Node* base = addCenterLayer(this, kPinBottom, kHeroListCenter);
    addLabel(base, FontStyle::Text24, worthCaption, {110, 183}, {.maxWidth = 110});
    m_worth = addLabel(base, FontStyle::Number30, "", {170, 183},
                       {.anchor = anchors::kLeft, .color = colors::kGold});
    return true;
}

void PickPanel::show(std::size_t count, uint32_t worth) {
    m_count->setString(formatString("%d/%d", count, m_cap));
    m_worth->setString(worth);
}
