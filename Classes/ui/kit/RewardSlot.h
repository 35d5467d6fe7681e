#pragma once

#include "ui/kit/Builders.h"
#include "ui/pictures/RewardPictures.h"

/// Which moves of a finger that holds an item close its bubble. Screens differ in this.
enum class ItemBubbleSwipe : uint8_t {
    RightOrUp,   ///< a step of 15 points or more to the right or upwards
    EitherAxis,  ///< a step of 15 points or more along either axis, in either direction
};

/// The frame that a reward stands in, and a border over it.
struct RewardFrameOptions {
    std::string_view picture = "ActiveAwardItemBG.png";
    float scale = 1;           ///< the frame alone; icon and texts keep their size
    float heroScale = 1;       ///< the frame of a whole hero, icon included
    bool heroQuality = false;  ///< a hero or a fragment stands in the frame of the hero's quality
    /// An item, a hero's fragment too, keeps the plate and has the frame of its own quality over it.
    bool itemQuality = false;
    bool tagged = false;      ///< its tag names what it shows: the item, the hero, or the hero of a fragment
    std::string_view border;  ///< a picture over the frame and under the icon; none when empty
    float borderScale = 1;
    bool borderHidden = false;  ///< kept, but never shown
};

/// The light that runs round a hero of the top quality.
struct RewardGlowOptions {
    bool enabled = false;  ///< none runs without it
    uint8_t opacity = kOpaque;
    Vec2 at;  ///< from the slot's centre
    /// The light stands on the slot's parent, at `z` over the slots beside it. It is made when the slot
    /// first shows such a hero, and stays where the slot then stood.
    bool onParent = false;
    int tag = Node::kNoTag;
    int z = 0;
};

struct RewardSlotOptions {
    Vec2 amountAt{42, -30};               ///< where the amount ends, from the slot's centre
    Vec2 amountAnchor = anchors::kRight;  ///< or, say, its centre stands there
    /// When given, the x of amountAt for each amount shown, as where a longer amount ends nearer the centre.
    std::function<float(int64_t amount)> amountX;
    FontStyle amountFont = FontStyle::Number24;
    float amountWidth = 88;  ///< a longer amount shrinks
    bool bubble = false;     ///< holding an item shows its description
    ItemBubbleSwipe bubbleSwipe = ItemBubbleSwipe::RightOrUp;
    RewardFrameOptions frame;
    bool fullSizeFragments = false;  ///< a hero's fragment keeps its icon at full size, as other items do
    RewardGlowOptions glow;
    /// What calls onHeroClick. A slot in a list that scrolls needs Click: it moves along with the finger,
    /// so that the end of every drag begun on it would be a release inside.
    TouchEvent heroEvent = TouchEvent::Click;
    bool hidden = false;
    Vec2 iconAt;  ///< from the slot's centre, where the frame stands
    Vec2 nameAt{0, -65};
    Rgb nameColor = colors::kWhite;
    FontStyle nameFont = FontStyle::Text20;
    float nameWidth = 110;  ///< a longer name shrinks; 0 shows no name
    /// A click on a hero or a hero's fragment, which then has no bubble.
    std::function<void(uint16_t heroId)> onHeroClick;
    Pins pin;
    Scale scale;
    RewardSource source = RewardSource::General;
    int tag = Node::kNoTag;
    int z = 0;
};

/// A reward in a frame, with its amount and name, placed by its centre. It lets touches through to a list,
/// and can be used again for another reward.
class RewardSlot : public Creatable<RewardSlot, Node> {
public:
    bool init(const RewardSlotOptions& options);

    /// Also makes the slot visible. `type` is coded as the slot's source does it.
    void show(RewardCode type, uint16_t id, int64_t amount);
    void show(const T_Reward& reward) { show(reward.type, reward.id, reward.amount); }
    /// Leaves the empty frame.
    void clear();
    void setSource(RewardSource source) { m_options.source = source; }
    /// Tints frame, icon and amount: grey for a reward that is taken or out of reach.
    void setColor(Rgb color) override;

    CJXButton* button() const { return m_button; }
    /// Whether it shows a hero or a hero's fragment, which stand in the hero's frame.
    bool showsHero() const { return m_heroId != 0; }
    Sprite* icon() const { return m_icon; }
    CJXLabelFont* amountLabel() const { return m_amount; }
    CJXLabelFont* nameLabel() const { return m_name; }

private:
    void showHeroTrim(uint16_t heroId, bool isWholeHero);
    void bindTouches(uint16_t itemId, uint16_t heroId);

    RewardSlotOptions m_options;
    uint16_t m_heroId = 0;
    Handle<SpriteFrame> m_plainFrame;
    CJXButton* m_button = nullptr;
    Sprite* m_border = nullptr;
    Sprite* m_itemFrame = nullptr;
    Sprite* m_icon = nullptr;
    Sprite* m_glow = nullptr;
    CJXLabelFont* m_amount = nullptr;
    CJXLabelFont* m_name = nullptr;
};

inline RewardSlot* addRewardSlot(Node* parent, Vec2 at, const RewardSlotOptions& options = {}) {
    return addNode(parent, RewardSlot::create(options), at, nodeOptionsOf(options));
}

// The parts, for layouts of their own.

/// An icon for SetRewardIconInfo, with its hidden fragment mark.
Sprite* addRewardIcon(Node* parent, Vec2 at, const PictureOptions& options = {});
/// The light that runs round a precious reward.
Sprite* addRewardGlow(Node* parent, Vec2 at, const PictureOptions& options = {});
/// While the widget is held, with a click, a bubble describes the item. It closes on release or a swipe.
/// These are the press, move and release handlers of every item cell (_onOpenItemResumeBtnClicked,
/// _onItemResumeMoveBtnClicked, _onCloseResumeBtnClicked).
void attachItemBubble(CJXLayer* widget, uint16_t itemId, ItemBubbleSwipe swipe = ItemBubbleSwipe::RightOrUp);
void detachItemBubble(CJXLayer* widget);
