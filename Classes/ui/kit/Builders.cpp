/*
 * Makes nodes, dresses them and adds them to a parent in one call. Pictures, panels and bars go
 * through dress, buttons through decorate and bindTouches, and these and the labels meet in
 * placeNode, which sets position, scale, visibility and tag before the node joins its parent. A
 * picture that is not found still yields an empty sprite or button, so callers can chain on the
 * result. A button's icon and caption are plain children with two fixed tags, by which iconOf and
 * captionOf find them again.
 */
#include "ui/kit/Builders.h"

#include "data/tables/CommonTexts.h"
#include "framework/audio/Sound.h"
#include "ui/layout/NodeUtil.h"

namespace {

// Other children of a button must not use these two tags, or iconOf and captionOf may return the
// wrong child.
constexpr int kIconTag = 0;
constexpr int kCaptionTag = 1;
/// The share of a button's width that its caption may take.
constexpr float kCaptionShare = 0.86f;

template <class Picture>
Picture* dress(Node* parent, Picture* sprite, Vec2 at, const PictureOptions& options) {
    sprite->setAnchorPoint(options.anchor);
    sprite->setColor(options.color);
    sprite->setOpacity(options.opacity);
    sprite->setFlippedX(options.flipX);
    sprite->setFlippedY(options.flipY);
    sprite->setRotation(options.rotation);
    return addNode(parent, sprite, at, nodeOptionsOf(options));
}

/// Empty when the frame is null.
template <class Picture>
Picture* showing(SpriteFrame* frame) {
    Picture* sprite = Picture::create();
    setPicture(sprite, frame);
    return sprite;
}

// A box of zero size means no box, and both alignments are then ignored. The vertical one is
// passed on only when given, which otherwise leaves the label's own default.
CJXLabelFont* createLabel(FontStyle font, const Caption& text, const LabelOptions& options) {
    if (options.box == Size{}) return CJXLabelFont::create(font, text);
    if (!options.valign) return CJXLabelFont::create(font, text, options.box, options.align);
    return CJXLabelFont::create(font, text, options.box, options.align, *options.valign);
}

Sprite* addIcon(CJXButton* button, SpriteFrame* frame, Vec2 at, Rgb color, float scale) {
    return addPicture(button, showing<Sprite>(frame), at, {.color = color, .scale = scale, .tag = kIconTag});
}

void decorate(CJXButton* button, const ButtonOptions& options) {
    if (!options.icon.empty()) addIcon(button, findPicture(options.icon), options.iconAt, colors::kWhite, 1);
    if (!options.caption.isGiven()) return;
    // Only a caption given through the options gets this limit, 172 on a button 200 wide.
    // SetBtnTxt by itself leaves maxWidth at 0.
    SetBtnTxt(button, options.caption, options.font, options.captionAt, options.captionColor)
        ->setAdaptiveWidth(button->getButtonSize().width * kCaptionShare);
}

// The touch range and the list check are set even without an onClick, so a button that gets its
// handler later still has them.
void bindTouches(CJXButton* button, const ButtonOptions& options) {
    button->setTouchRangeScaX(options.touchRange.x);
    button->setTouchRangeScaY(options.touchRange.y);
    button->registerJXDownEvent(isTouchInEnclosingLists);
    if (options.inList) button->setSwallowsTouches(false);
    if (!options.onClick) return;

    // A button that scrolls along with the finger would take the end of every drag for a release inside.
    const TouchEvent event =
        options.event.value_or(options.inList ? TouchEvent::Click : TouchEvent::UpInside);
    if (options.silent) {
        button->on(event, options.onClick);
    } else {
        setOnClick(button, options.onClick, event);
    }
}

}  // namespace

// A scale of 1, a false hidden and kNoTag all mean that the node keeps what it has, so these
// options cannot bring a scaled or hidden node back to normal. A null node is skipped, and addNode
// then returns that null.
void placeNode(Node* parent, Node* node, Vec2 at, const NodeOptions& options) {
    if (!node) return;
    SetNodeJXPosition(node, at, options.pin.x, options.pin.y);
    // What its maker has set stays, unless the options say otherwise.
    if (options.scale.x != 1) node->setScaleX(options.scale.x);
    if (options.scale.y != 1) node->setScaleY(options.scale.y);
    if (options.hidden) node->setVisible(false);
    if (options.tag != Node::kNoTag) node->setTag(options.tag);
    parent->addChild(node, options.z);
}

Node* addGroup(Node* parent, Vec2 at, const NodeOptions& options) {
    return addNode(parent, Node::create(), at, options);
}

Layer* addCenterLayer(Node* parent, Pins pin, Vec2 at) {
    return addNode(parent, CreateCenterLayer(), at, {.pin = pin});
}

CJXShield* addShield(Node* parent, uint8_t opacity) {
    // At z -1 the shield is drawn under siblings of z 0 or more, even those added before it.
    CJXShield* shield = parent->addChild(CJXShield::create(E_LAYER_TYPE::Dimmed, opacity), -1);
    shield->openShield(true);
    return shield;
}

Sprite* addPicture(Node* parent, std::string_view picture, Vec2 at, const PictureOptions& options) {
    return dress(parent, showing<Sprite>(findPicture(picture)), at, options);
}

Sprite* addPicture(Node* parent, Sprite* sprite, Vec2 at, const PictureOptions& options) {
    return dress(parent, sprite ? sprite : Sprite::create(), at, options);
}

NineSlice* addPanel(Node* parent, std::string_view picture, Vec2 at, Size size,
                    const PictureOptions& options) {
    NineSlice* panel = showing<NineSlice>(findPicture(picture));
    // Set after the frame, so that the size asked for stands whatever size the frame brought.
    panel->setContentSize(size);
    return dress(parent, panel, at, options);
}

void addMirroredHalves(Node* parent, std::string_view leftHalf, Vec2 leftAt, Vec2 rightAt) {
    addPicture(parent, leftHalf, leftAt);
    addPicture(parent, leftHalf, rightAt, {.flipX = true});
}

ProgressBar* addProgressBar(Node* parent, std::string_view picture, Vec2 at, const PictureOptions& options) {
    return dress(parent, showing<ProgressBar>(findPicture(picture)), at, options);
}

float percentOf(double part, double whole) {
    // 30 of 40 gives 75, and 50 of 40 is held at 100. Testing the whole first also avoids a
    // division by zero.
    return whole > 0 ? static_cast<float>(std::clamp(part * 100 / whole, 0.0, 100.0)) : 0;
}

CJXLabelFont* addLabel(Node* parent, FontStyle font, const Caption& text, Vec2 at,
                       const LabelOptions& options) {
    CJXLabelFont* label = createLabel(font, text, options);
    label->setColor(options.color);
    if (options.anchor) label->setAnchorPoint(*options.anchor);
    if (options.fontSize > 0) label->setFontSize(options.fontSize);
    addNode(parent, label, at, nodeOptionsOf(options));
    label->setAdaptiveWidth(options.maxWidth);
    return label;
}

CJXButton* addButton(Node* parent, std::string_view picture, Vec2 at, const ButtonOptions& options) {
    // Without the normal picture the pressed and disabled ones are not looked up. The null goes on
    // to the overload below, which makes an empty button with the same caption and action.
    SpriteFrame* normal = findPicture(picture);
    CJXButton* button = normal ? CJXButton::createWithSpriteFrame(normal, findPicture(options.pressedPicture),
                                                                  findPicture(options.disabledPicture))
                               : nullptr;
    return addButton(parent, button, at, options);
}

CJXButton* addButton(Node* parent, CJXButton* button, Vec2 at, const ButtonOptions& options) {
    if (!button) button = CJXButton::create();
    decorate(button, options);
    bindTouches(button, options);
    return addNode(parent, button, at, nodeOptionsOf(options));
}

// The action must not be empty: it is called unchecked, and an empty std::function throws.
// bindTouches returns before this call when there is no onClick.
void setOnClick(CJXLayer* widget, std::function<void()> action, TouchEvent event) {
    widget->on(event, [action = std::move(action)] {
        playClick();
        action();
    });
}

void setPicture(CJXButton* button, std::string_view name) {
    if (button) button->setNormalStateFrame(findPicture(name));
}

CJXButton* addComposeButton(Node* row, Vec2 at, bool composable, ButtonOptions options) {
    options.caption = texts::kCompose;
    options.font = FontStyle::Text30;
    options.inList = true;
    CJXButton* compose = addButton(row, composable ? "new_ui/btn_6.png" : "new_03/NotNeat.png", at, options);
    // captionOf is used below without a null check, which relies on the caption set above having
    // made decorate add one.
    if (!composable) {
        compose->setStateEnabled(false);
        captionOf(compose)->setVisible(false);
    }
    return compose;
}

CJXLabelFont* captionOf(const CJXButton* button) {
    return button->getChildByTag<CJXLabelFont>(kCaptionTag);
}

Sprite* iconOf(const CJXButton* button) {
    return button->getChildByTag<Sprite>(kIconTag);
}

CJXButton* CreateBackBtn(Vec2) {
    CJXButton* button = CJXButton::create();
    setPicture(button, "btn_return.png");
    SetNodeJXPosition(button, {53, 810}, kPinTop.x, kPinTop.y);
    return button;
}

CJXButton* addBackButton(Node* parent, std::function<void()> onBack, TouchEvent event) {
    // Added with addChild and not addNode, which would write its own position over the one
    // CreateBackBtn has set.
    CJXButton* button = parent->addChild(CreateBackBtn());
    button->on(event, std::move(onBack));
    return button;
}

CJXButton* addCloseButton(Node* parent, Vec2 at, std::function<void()> onClose) {
    return addButton(parent, "Public/btn_close.png", at, {.onClick = std::move(onClose), .silent = true});
}

// Adds a new label at each call and replaces none. To change a caption that exists, set the string
// of captionOf.
CJXLabelFont* SetBtnTxt(CJXButton* button, const Caption& text, FontStyle style, Vec2 at, Rgb color) {
    return addLabel(button, style == FontStyle{} ? FontStyle::Text22 : style, text, at,
                    {.color = color, .tag = kCaptionTag});
}

Sprite* SetBtnIconTxt(CJXButton* button, std::string_view file, Vec2 at, Rgb color, float scale) {
    return addIcon(button, GetSpriteFrameWithTexName(file), at, color, scale);
}

Sprite* SetBtnIconTxtWithSpriteFrameName(CJXButton* button, std::string_view frame, Vec2 at, Rgb color,
                                         float scale) {
    return addIcon(button, GetSpriteFrame(frame), at, color, scale);
}
