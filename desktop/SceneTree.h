// The scene as a tree, for finding out where a layout went wrong.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace desktop {

enum class HiddenNodes { Named, Expanded };

// A line a node, each under its parent and indented by one step: class, tag, z order, position in its
// parent, anchor, scale, size, opacity and visibility, then the picture, the text and what the node tells of
// itself (a label's style, its drawn size and its text id). Children are listed in the order they are drawn.
// A hidden node is named with "hidden", and its children are listed only when asked. The characters of a
// bitmap text are left out. A label widget's anchor, colour and opacity act on the text inside it, which is
// listed under it.
std::string describeTree(const engine::Node& root, HiddenNodes hidden = HiddenNodes::Named);

// The running scene's tree, or an empty text when there is none.
std::string describeScene(HiddenNodes hidden = HiddenNodes::Named);

}  // namespace desktop
