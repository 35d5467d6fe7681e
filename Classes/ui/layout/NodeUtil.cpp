/*
 * Tests a widget's touch against the scroll views around it, and builds two small helper nodes, a
 * line and a clip. The touch test walks up the parents and asks each scroll view in turn.
 */
#include "ui/layout/NodeUtil.h"

#include "ui/widgets/CJXLayer.h"

// False without a view or without a current touch; the widget itself must not be null.
bool IsContentInTableViewRect(const ScrollView* view, const CJXLayer* widget) {
    if (!view || !widget->getTouch()) return false;
    // The touch is converted to the container's space, because the visible rectangle is measured
    // in the scrolled content.
    return view->getVisibleContentRect().contains(
        view->getContainer()->toLocal(widget->getTouch()->location));
}

// One list that hides the touched point is enough to refuse, so nested lists must all show it.
// Without a current touch the answer is false inside a list, yet still true outside any.
bool isTouchInEnclosingLists(const CJXLayer* widget) {
    for (const Node* ancestor = widget->getParent(); ancestor; ancestor = ancestor->getParent()) {
        const auto* view = dynamic_cast<const ScrollView*>(ancestor);
        if (view && !IsContentInTableViewRect(view, widget)) return false;
    }
    return true;
}

ColorLayer* DrawLine(Size size, Rgba color) {
    ColorLayer* line = ColorLayer::create(color, size);
    line->setAnchorPoint(anchors::kCenter);
    line->setPlacedByAnchor(true);
    return line;
}

ClipNode* shearView(Node* node, Vec2 corner, Vec2 oppositeCorner) {
    constexpr int kTag = 456;
    ClipNode* clip = ClipNode::create(Rect::between(corner, oppositeCorner));
    clip->setTag(kTag);
    clip->setContentSize({527, 799});
    clip->addChild(node);
    return clip;
}
