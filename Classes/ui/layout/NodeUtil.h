#pragma once

#include "framework/Prelude.h"

class CJXLayer;

/// Whether the node and all its ancestors are visible.
inline bool IsNodeReallyVisible(const Node* node) {
    return node->isVisibleInTree();
}

/// Whether the widget's current touch lies on the part of a list that shows.
bool IsContentInTableViewRect(const ScrollView* view, const CJXLayer* widget);
/// The same for every list that the widget lies in; true outside any. The touch filter of list buttons
/// (OnVerHeroBtnJXDown of the hero rows, _composeBtnJXDClick of the fragment rows, _onSelAcvtiveBtnJXDClick
/// of the source routes, OnBuddyHeroBtnDown of the fetter partners).
bool isTouchInEnclosingLists(const CJXLayer* widget);

/// A coloured rectangle that is placed by its centre.
ColorLayer* DrawLine(Size size, Rgba color);
/// Wraps a node so that only what it draws between the two corners shows.
ClipNode* shearView(Node* node, Vec2 corner, Vec2 oppositeCorner);
