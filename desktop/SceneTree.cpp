/*
 * Turns a node and what lies under it into indented text. Both public functions end in describe,
 * which writes the node's own line from describeNode and then calls itself for the children, one
 * level deeper. The whole walk appends to a single string handed down by reference, so lines come
 * out with a parent before its children.
 */
#include "desktop/SceneTree.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Engine.h"

namespace desktop {
namespace {

using namespace engine;

std::string className(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // typeid looks at the object itself and not at the reference, so a sprite passed as a Node is
    // named as a sprite. The demangled text comes from malloc, hence std::free. If demangling
    // fails, the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    if (name.starts_with("engine::")) name.erase(0, 8);
    return name;
}

std::string pair(float first, float second) {
    return '(' + traitNumber(first) + ", " + traitNumber(second) + ')';
}

std::string quoted(std::string_view text) {
    std::string result = "\"";
    // A line break is written as a backslash and an n, which keeps each node on one line.
    for (const char character : text)
        result += character == '\n' ? std::string_view("\\n") : std::string_view(&character, 1);
    return result + '"';
}

std::string describeNode(const Node& node) {
    std::string line = className(node);
    if (node.getTag() != Node::kNoTag) line += " #" + std::to_string(node.getTag());
    if (node.getZOrder() != 0) line += " z " + std::to_string(node.getZOrder());
    line += " at " + pair(node.getPositionX(), node.getPositionY());
    const Vec2 anchor = node.getAnchorPoint();
    line += " anchor " + pair(anchor.x, anchor.y);
    // Scales of 2 and 1 print as a pair, 2 and 2 as a single 2, and 1 and 1 not at all.
    if (node.getScaleX() != node.getScaleY()) {
        line += " scale " + pair(node.getScaleX(), node.getScaleY());
    } else if (node.getScaleX() != 1) {
        line += " scale " + traitNumber(node.getScaleX());
    }
    if (node.getRotation() != 0) line += " rotation " + traitNumber(node.getRotation());
    const Size size = node.getContentSize();
    line += " size " + traitNumber(size.width) + 'x' + traitNumber(size.height);
    if (node.getOpacity() != 255) line += " opacity " + std::to_string(node.getOpacity());
    if (!node.isVisible()) line += " hidden";
    if (const std::string_view picture = node.getPictureName(); !picture.empty())
        line += " picture " + quoted(picture);
    if (const std::string_view text = node.getShownText(); !text.empty()) line += " text " + quoted(text);
    if (const std::string traits = node.getTraits(); !traits.empty()) line += ' ' + traits;
    return line;
}

void describe(const Node& node, HiddenNodes hidden, int depth, std::string& lines) {
    lines.append(2 * static_cast<size_t>(depth), ' ');
    lines += describeNode(node);
    lines += '\n';
    // The node's own line is already written here, so only what lies under it is left out.
    if (!node.isVisible() && hidden == HiddenNodes::Named) return;
    // The sprites of a bitmap text's characters, which the game makes to tint one, say nothing that the
    // text's own line does not. An outline text's children are the game's, and are listed.
    if (dynamic_cast<const BitmapLabel*>(&node)) return;

    std::vector<Node*> children = node.getChildren();
    // Sorts a local list, so the node's own order stays as it is. The sort is stable: children of
    // equal z order keep their order.
    std::ranges::stable_sort(children, {}, &Node::getZOrder);
    for (const Node* child : children) describe(*child, hidden, depth + 1, lines);
}

}  // namespace

std::string describeTree(const Node& root, HiddenNodes hidden) {
    std::string lines;
    describe(root, hidden, 0, lines);
    return lines;
}

std::string describeScene(HiddenNodes hidden) {
    const Scene* scene = Director::getRunningScene();
    return scene ? describeTree(*scene, hidden) : std::string();
}

}  // namespace desktop
