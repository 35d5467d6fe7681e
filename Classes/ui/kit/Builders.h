#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "ui/Colors.h"
#include "ui/layout/Layout.h"
#include "ui/pictures/SpriteFrames.h"
#include "ui/widgets/CJXButton.h"
#include "ui/widgets/CJXLabelFont.h"
#include "ui/widgets/CJXShield.h"

// One statement makes a node, places it and adds it to its parent. None of these gives null: a missing
// picture is logged and left empty. Pictures are named as for findPicture.
//
// Options are designated initialisers, which must be written in the order declared: always alphabetical.

/// One factor for both axes (`.scale = 0.9f`) or one for each (`.scale = {0.7f, 1}`).
struct Scale {
    constexpr Scale(double both = 1) : Scale(both, both) {}
    constexpr Scale(double alongX, double alongY)
        : x(static_cast<float>(alongX)), y(static_cast<float>(alongY)) {}

    float x;
    float y;
};

/// The options that every kind of node has.
struct NodeOptions {
    bool hidden = false;
    Pins pin;
    Scale scale;
    int tag = Node::kNoTag;
    int z = 0;
};

/// Picks those out of the options of any kind.
template <class Options>
NodeOptions nodeOptionsOf(const Options& options) {
    return {options.hidden, options.pin, options.scale, options.tag, options.z};
}

void placeNode(Node* parent, Node* node, Vec2 at, const NodeOptions& options);

/// Adds a node that is already made, and returns it.
template <class T>
T* addNode(Node* parent, T* node, Vec2 at, const NodeOptions& options = {}) {
    placeNode(parent, node, at, options);
    return node;
}

// Layers

/// A node without size or look, to move, show or hide its children together.
Node* addGroup(Node* parent, Vec2 at = {}, const NodeOptions& options = {});
/// A 640 x 960 layer, in which design coordinates hold on every screen.
Layer* addCenterLayer(Node* parent, Pins pin = kPinCenter, Vec2 at = kDesignCenter);
/// An open modal shield behind the parent's other children.
CJXShield* addShield(Node* parent, uint8_t opacity = CJXShield::kUsualOpacity);

// Pictures

struct PictureOptions {
    Vec2 anchor = anchors::kCenter;
    Rgb color = colors::kWhite;
    bool flipX = false;
    bool flipY = false;
    bool hidden = false;
    uint8_t opacity = kOpaque;
    Pins pin;
    float rotation = 0;
    Scale scale;
    int tag = Node::kNoTag;
    int z = 0;
};

/// An empty name gives an empty sprite, to be filled later.
Sprite* addPicture(Node* parent, std::string_view picture, Vec2 at, const PictureOptions& options = {});
/// For what CreateHeroIcon and its like give, null included.
Sprite* addPicture(Node* parent, Sprite* sprite, Vec2 at, const PictureOptions& options = {});
/// A nine-slice picture stretched to a size.
NineSlice* addPanel(Node* parent, std::string_view picture, Vec2 at, Size size,
                    const PictureOptions& options = {});
/// A frame drawn from its left half and that half's mirror image.
void addMirroredHalves(Node* parent, std::string_view leftHalf, Vec2 leftAt, Vec2 rightAt);
/// A bar that fills from the left; it starts empty.
ProgressBar* addProgressBar(Node* parent, std::string_view picture, Vec2 at,
                            const PictureOptions& options = {});
/// For a bar: from 0 to 100, and 0 when there is no whole.
float percentOf(double part, double whole);

// Texts

struct LabelOptions {
    HAlign align = HAlign::Left;  ///< within the box
    std::optional<Vec2> anchor;   ///< without a box: anchors::kRight makes the text end at its position
    Size box;                     ///< centred on the position; without one, the text itself is
    Rgb color = colors::kWhite;
    float fontSize = 0;  ///< in place of the style's
    bool hidden = false;
    float maxWidth = 0;  ///< a wider bitmap text shrinks
    Pins pin;
    Scale scale;
    int tag = Node::kNoTag;
    std::optional<VAlign> valign;  ///< within the box
    int z = 0;
};

CJXLabelFont* addLabel(Node* parent, FontStyle font, const Caption& text, Vec2 at,
                       const LabelOptions& options = {});

// Buttons

struct ButtonOptions {
    Caption caption;  ///< shrinks to fit the button
    Vec2 captionAt;   ///< from the button's centre
    Rgb captionColor = colors::kWhite;
    std::string_view disabledPicture;
    std::optional<TouchEvent> event;  ///< what calls onClick: Click in a list, UpInside elsewhere
    FontStyle font = FontStyle::Text24;
    bool hidden = false;
    std::string_view icon;  ///< a picture on the button
    Vec2 iconAt;
    bool inList = false;  ///< lets touches through, so that a drag that begins on it scrolls
    std::function<void()> onClick;
    Pins pin;
    std::string_view pressedPicture;
    Scale scale;
    bool silent = false;  ///< no click before onClick
    int tag = Node::kNoTag;
    Scale touchRange;
    int z = 0;
};

/// Any button refuses touches while it is scrolled out of a list's view.
CJXButton* addButton(Node* parent, std::string_view picture, Vec2 at, const ButtonOptions& options = {});
/// For what CreateHeroFrameBtn and its like give, null included.
CJXButton* addButton(Node* parent, CJXButton* button, Vec2 at, const ButtonOptions& options = {});
/// Gives a widget its action, after the click sound.
void setOnClick(CJXLayer* widget, std::function<void()> action, TouchEvent event = TouchEvent::UpInside);
/// Changes the normal picture.
void setPicture(CJXButton* button, std::string_view name);
/// The button's caption and icon; null when it has none.
CJXLabelFont* captionOf(const CJXButton* button);
/// A fragment row's Compose button: one short of pieces shows its button disabled, with the caption hidden.
/// The options give its place in the row, its action and its tag; the picture, caption and font are its own.
CJXButton* addComposeButton(Node* row, Vec2 at, bool composable, ButtonOptions options);
Sprite* iconOf(const CJXButton* button);

/// Back, at the top left. It makes no sound, since `onBack` also serves the back key and clicks itself. Most
/// screens go back on a release inside, a few only on a click.
CJXButton* addBackButton(Node* parent, std::function<void()> onBack, TouchEvent event = TouchEvent::UpInside);
/// A pop-up's cross, silent for the same reason.
CJXButton* addCloseButton(Node* parent, Vec2 at, std::function<void()> onClose);
/// The back button alone. It has one place, whatever the position given.
CJXButton* CreateBackBtn(Vec2 position = {});

// What the caption and icon options do. A style of 0 is Text22.
CJXLabelFont* SetBtnTxt(CJXButton* button, const Caption& text, FontStyle style = {}, Vec2 at = {},
                        Rgb color = colors::kWhite);
Sprite* SetBtnIconTxt(CJXButton* button, std::string_view file, Vec2 at = {}, Rgb color = colors::kWhite,
                      float scale = 1);
Sprite* SetBtnIconTxtWithSpriteFrameName(CJXButton* button, std::string_view frame, Vec2 at = {},
                                         Rgb color = colors::kWhite, float scale = 1);
