// Where a screen put its pictures and texts, for the tables of places that the screen tests hold.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ui/widgets/CJXButton.h"
#include "ui/widgets/CJXLabelFont.h"

/// What is placed, by the picture it shows or the text it holds, where in its parent, and how large.
struct Placement {
    std::string_view what;  ///< a picture's name (a folder before it is ignored), or a label's text
    engine::Vec2 at;        ///< in the parent's space
    float scale = 1;
    FontStyle style{};   ///< a label's; none for a picture
    float fontSize = 0;  ///< a label's, as drawn; 0 for the style's own
};

inline bool showsPicture(const engine::Node* node, std::string_view name) {
    const std::string_view picture = node->getPictureName();
    return !name.empty() && (picture == name || picture.ends_with("/" + std::string(name)));
}

/// The first shown node below `root`, depth first, that shows the picture or holds the text; null if none
/// does. A button counts as its picture.
inline const engine::Node* findPlaced(const engine::Node* root, std::string_view what) {
    for (const engine::Node* child : root->getChildren()) {
        if (!child->isVisible()) continue;
        if (const auto* label = dynamic_cast<const CJXLabelFont*>(child)) {
            if (label->getString() == what) return child;
            continue;
        }
        const auto* button = dynamic_cast<const CJXButton*>(child);
        if (showsPicture(button ? button->getSprite() : child, what)) return child;
        if (const engine::Node* found = findPlaced(child, what)) return found;
    }
    return nullptr;
}

/// A label's text box as drawn, in the label's own space; a failure for another node.
inline engine::Rect shownBox(const engine::Node* node) {
    const auto* label = dynamic_cast<const CJXLabelFont*>(node);
    if (!label) {
        ADD_FAILURE() << "no label";
        return {};
    }
    return label->getShownBox();
}

/// The left and right edges of a label's text box as drawn, from the label's origin.
inline float boxLeft(const engine::Node* label) {
    return shownBox(label).minX();
}
inline float boxRight(const engine::Node* label) {
    return shownBox(label).maxX();
}

/// The first shown child of that class, depth first.
template <class T>
const T* findChild(const engine::Node* root) {
    for (const engine::Node* child : root->getChildren()) {
        if (!child->isVisible()) continue;
        if (const auto* found = dynamic_cast<const T*>(child)) return found;
        if (const T* found = findChild<T>(child)) return found;
    }
    return nullptr;
}

/// The first node below `root`, depth first and hidden ones included, of that class and with that tag.
template <class T>
const T* findTagged(const engine::Node* root, int tag) {
    for (const engine::Node* child : root->getChildren()) {
        if (const auto* found = dynamic_cast<const T*>(child); found && child->getTag() == tag) return found;
        if (const T* found = findTagged<T>(child, tag)) return found;
    }
    return nullptr;
}

/// The first engine label below `root`, depth first and hidden ones included, of that class and with that
/// text.
template <class T>
const T* findLabel(const engine::Node* root, std::string_view text) {
    for (const engine::Node* child : root->getChildren()) {
        if (const auto* found = dynamic_cast<const T*>(child); found && found->getString() == text)
            return found;
        if (const T* found = findLabel<T>(child, text)) return found;
    }
    return nullptr;
}

/// Whether a label is in the font of texts, not in that of figures.
inline bool isInTextFont(const CJXLabelFont& label) {
    return fontSpecOf(label.getStyle()).file == fontSpecOf(FontStyle::Text18).file;
}

/// Checks each placement against the first match below `root`.
inline void expectPlaced(const engine::Node* root, std::initializer_list<Placement> placements) {
    for (const Placement& expected : placements) {
        SCOPED_TRACE(expected.what);
        const engine::Node* node = findPlaced(root, expected.what);
        ASSERT_NE(node, nullptr);
        EXPECT_NEAR(node->getPositionX(), expected.at.x, 0.01);
        EXPECT_NEAR(node->getPositionY(), expected.at.y, 0.01);
        if (const auto* label = dynamic_cast<const CJXLabelFont*>(node)) {
            EXPECT_EQ(static_cast<int>(label->getStyle()), static_cast<int>(expected.style));
            const float size = expected.fontSize > 0 ? expected.fontSize : fontSpecOf(expected.style).size;
            EXPECT_FLOAT_EQ(label->getDrawnFontSize(), size);
        } else {
            EXPECT_FLOAT_EQ(node->getScaleX(), expected.scale);
        }
    }
}
