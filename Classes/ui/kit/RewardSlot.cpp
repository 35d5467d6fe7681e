/*
 * Shows one reward at a time in a set of nodes that init() builds once. show() first calls
 * clear(), so that nothing of the last reward remains, then fills icon, name and amount, and
 * leaves the frame and glow to showHeroTrim() and the handlers to bindTouches(). Those two also
 * serve clear(), with ids of 0. A hero's fragment counts as an item and as its hero at once, and
 * the options decide which side wins. The free functions at the end build the icon, the glow and
 * the item bubble for other layouts too.
 */
#include "ui/kit/RewardSlot.h"

#include <cmath>

#include "data/tables/CStaticDB.h"
#include "ui/kit/Motion.h"
#include "ui/pictures/HeroPictures.h"
#include "ui/pictures/ItemPictures.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

// Heroes with this many stars or more glow, but their fragments do not.
constexpr uint8_t kGlowingQuality = 5;
constexpr float kGlowScale = 1.55f;
/// A move of this much between two events is a swipe.
constexpr float kSwipeStep = 15;

bool isSwipe(Vec2 step, ItemBubbleSwipe swipe) {
    if (swipe == ItemBubbleSwipe::EitherAxis) {
        return std::abs(step.x) >= kSwipeStep || std::abs(step.y) >= kSwipeStep;
    }
    // Signed on purpose of RightOrUp: a step of (-20, 0) is no swipe here, while (0, 15) is one.
    return step.x >= kSwipeStep || step.y >= kSwipeStep;
}

/// The hero that a reward is, or is a fragment of; 0 for any other.
uint16_t heroOf(RewardType type, uint16_t id) {
    if (type == RewardType::Hero) return id;
    return type == RewardType::Item && isHeroFragment(id) ? heroOfFragment(id) : 0;
}

PictureOptions glowLook(const RewardGlowOptions& glow) {
    return {.opacity = glow.opacity, .scale = kGlowScale, .tag = glow.tag, .z = glow.z};
}

}  // namespace

bool RewardSlot::init(const RewardSlotOptions& options) {
    m_options = options;
    const RewardFrameOptions& frame = options.frame;
    m_button = addButton(this, frame.picture, {}, {.inList = true, .scale = frame.scale});
    // Kept so that showHeroTrim() can put the plain frame back after a hero's quality frame has
    // replaced it.
    m_plainFrame = m_button->getSprite()->getFrame();
    if (!frame.border.empty())
        m_border =
            addPicture(this, frame.border, {}, {.hidden = frame.borderHidden, .scale = frame.borderScale});
    if (frame.itemQuality)
        m_itemFrame = addPicture(this, frame.picture, {}, {.hidden = true, .scale = frame.scale});
    m_icon = addRewardIcon(this, options.iconAt);
    // A glow on the parent has to wait for showHeroTrim(), as the slot has no parent yet.
    if (options.glow.enabled && !options.glow.onParent)
        m_glow = addRewardGlow(this, options.glow.at, glowLook(options.glow));
    m_amount = addLabel(this, options.amountFont, "", options.amountAt,
                        {.anchor = options.amountAnchor, .maxWidth = options.amountWidth});
    m_name = addLabel(
        this, options.nameFont, "", options.nameAt,
        {.color = options.nameColor, .hidden = options.nameWidth <= 0, .maxWidth = options.nameWidth});
    // Needs all the nodes above, and gives the slot its empty look.
    clear();
    return true;
}

void RewardSlot::clear() {
    m_heroId = 0;
    m_icon->setFrame(nullptr);
    m_icon->setVisible(false);
    m_amount->setString("");
    m_name->setString("");
    if (m_itemFrame) m_itemFrame->setVisible(false);
    showHeroTrim(0, false);
    bindTouches(0, 0);
}

void RewardSlot::show(RewardCode type, uint16_t id, int64_t amount) {
    clear();
    setVisible(true);
    const RewardType reward = rewardTypeOf(m_options.source, type);
    // A code that stands for no reward leaves an empty but visible frame.
    if (reward == RewardType::None) return;

    m_icon->setVisible(true);
    SetRewardIconInfo(m_options.source, m_icon, m_name, type, id);
    m_amount->setString(amount);
    if (m_options.amountX) m_amount->setPositionX(m_options.amountX(amount));
    const uint16_t heroId = heroOf(reward, id);
    m_heroId = heroId;
    // Stands after SetRewardIconInfo so that this scale is the one that lasts.
    if (m_options.fullSizeFragments && reward == RewardType::Item && heroId != 0) m_icon->setScale(1);
    const bool inItemFrame = m_itemFrame && reward == RewardType::Item;
    // In an item frame a fragment gets no hero trim, so the plate below stays plain. bindTouches()
    // still receives its hero, and a click can lead there.
    showHeroTrim(inItemFrame ? 0 : heroId, reward == RewardType::Hero);
    if (inItemFrame) {
        SetItemFrame(m_itemFrame, id);
        m_itemFrame->setVisible(true);
    }
    bindTouches(reward == RewardType::Item ? id : 0, heroId);
}

void RewardSlot::showHeroTrim(uint16_t heroId, bool isWholeHero) {
    // Null for id 0 as well as for a hero that the table lacks; both get the plain look.
    const T_HeroInfo* hero = heroId == 0 ? nullptr : CStaticDB::Instance()->getHeroInfo(heroId);
    const RewardFrameOptions& frame = m_options.frame;
    if (frame.heroQuality) {
        m_button->setNormalStateFrame(hero ? findPicture(qualityFramePicture(hero->Star))
                                           : m_plainFrame.get());
        // A hero's frame covers the border.
        if (m_border) m_border->setVisible(!hero && !frame.borderHidden);
    }
    // Set anew each time, so that a slot used again loses a hero's scale. With a scale of 0.8 and
    // a heroScale of 1.2, a whole hero's frame has 0.96 and any other 0.8.
    m_button->setScale((isWholeHero && hero ? frame.heroScale : 1) * frame.scale);
    const bool glows = m_options.glow.enabled && isWholeHero && hero && hero->Star >= kGlowingQuality;
    // Made once, at the first hero that needs it, and from then on only shown or hidden. The
    // slot's position is added because the glow stands in the parent's coordinates. A slot that
    // has no parent when it shows the hero gets no glow then.
    if (glows && !m_glow && getParent()) {
        m_glow = addRewardGlow(getParent(), getPosition() + m_options.glow.at, glowLook(m_options.glow));
    }
    if (m_glow) m_glow->setVisible(glows);
}

void RewardSlot::bindTouches(uint16_t itemId, uint16_t heroId) {
    if (m_options.frame.tagged) m_button->setTag(heroId != 0 ? heroId : itemId != 0 ? itemId : Node::kNoTag);
    // The old handlers hold the id of the last reward, so they must go before new ones are bound.
    // Without a bubble or onHeroClick nothing is removed, and handlers that an owner has put on
    // button() stay.
    if (m_options.bubble) detachItemBubble(m_button);
    if (m_options.onHeroClick) m_button->unregisterEvent(m_options.heroEvent);

    // The hero comes first: a fragment arrives with both ids and gets the bubble only when there
    // is no onHeroClick.
    if (heroId != 0 && m_options.onHeroClick) {
        setOnClick(
            m_button, [this, heroId] { m_options.onHeroClick(heroId); }, m_options.heroEvent);
    } else if (itemId != 0 && m_options.bubble) {
        attachItemBubble(m_button, itemId, m_options.bubbleSwipe);
    }
}

void RewardSlot::setColor(Rgb color) {
    Node::setColor(color);
    m_button->setColor(color);
    // The pressed look would end by turning a tinted frame white.
    m_button->setHighlightEnabled(color == colors::kWhite);
    if (m_itemFrame) m_itemFrame->setColor(color);
    m_icon->setColor(color);
    // Relies on the mark that addRewardIcon() puts on every icon.
    m_icon->getChildByTag(kFragmentMarkTag)->setColor(color);
    m_amount->setColor(color);
}

Sprite* addRewardIcon(Node* parent, Vec2 at, const PictureOptions& options) {
    Sprite* icon = addPicture(parent, currencyPicture(RewardType::Gold), at, options);
    addPicture(icon, kFragmentMarkPicture, {42, 42}, {.hidden = true, .tag = kFragmentMarkTag});
    return icon;
}

Sprite* addRewardGlow(Node* parent, Vec2 at, const PictureOptions& options) {
    Sprite* glow = addPicture(parent, "FrameAnimat_1.png", at, options);
    // 16 pictures of 0.1 seconds make a round of 1.6 seconds, beginning with the picture set
    // above.
    glow->run(loopFrames("FrameAnimat_", 16, 0.1f));
    return glow;
}

// The id is bound into the handler, so another item needs detachItemBubble() and a new call.
void attachItemBubble(CJXLayer* widget, uint16_t itemId, ItemBubbleSwipe swipe) {
    const auto close = [] { popups().closeItemResum(); };
    setOnClick(
        widget,
        [widget, itemId] {
            popups().openItemResume(SummaryKind::Item, itemId, widget->getTouch()->location);
        },
        TouchEvent::Down);
    widget->on(TouchEvent::Moved, [widget, close, swipe] {
        // Looks at a single step, not the whole way: a slow drag of 5 points per event leaves the
        // bubble open. After a swipe the release calls close a second time.
        if (isSwipe(widget->getTouch()->delta(), swipe)) close();
    });
    widget->on(TouchEvent::Up, close);
    widget->on(TouchEvent::Cancelled, close);
}

// Removes whatever handlers the widget has for these four events, not just the bubble's.
void detachItemBubble(CJXLayer* widget) {
    for (const TouchEvent event :
         {TouchEvent::Down, TouchEvent::Moved, TouchEvent::Up, TouchEvent::Cancelled}) {
        widget->unregisterEvent(event);
    }
}
