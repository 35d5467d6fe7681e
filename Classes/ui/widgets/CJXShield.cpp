/*
 * Pairs a touch blocker with a black sheet, which openShield switches and setSize resizes
 * together. The labels are children of the shield itself, so openShield does not touch them.
 */
#include "ui/widgets/CJXShield.h"

#include "ui/widgets/CJXLabelTTF.h"
#include "ui/widgets/CJXLayer.h"
#include "ui/widgets/FontStyle.h"

bool CJXShield::init(E_LAYER_TYPE type, uint8_t opacity) {
    m_type = type;
    // These two types override the caller's opacity, and must do so before the black sheet is
    // created with it.
    if (type == E_LAYER_TYPE::Opaque) opacity = kOpaque;
    if (type == E_LAYER_TYPE::Clear) opacity = 0;

    m_blocker = addChild(CJXLayer::create());
    m_blocker->setShield(true);
    m_black = addChild(ColorLayer::create(colors::kBlack.withAlpha(opacity)));
    m_text = addChildAt(CJXLabelTTF::create("", kOutlineTypeface, 40.0f), {480, 250});
    if (type == E_LAYER_TYPE::Loading) {
        addChildAt(CJXLabelTTF::create("努力加载中...", kOutlineTypeface, 30.0f), {530, 350})
            ->setRotation(-90);
    }
    openShield(false);
    return true;
}

void CJXShield::openShield(bool open) {
    m_blocker->setVisible(open);
    // A Bare shield still blocks touches when open, but never shows its black sheet.
    m_black->setVisible(open && m_type != E_LAYER_TYPE::Bare);
}

void CJXShield::setText(std::string_view text) {
    m_text->setString(text);
}

void CJXShield::setSize(Size size) {
    m_blocker->setContentSize(size);
    m_black->setContentSize(size);
}
