/*
 * Lists the texts and pictures of the running scene, so that they can be found by name. collect
 * walks the tree in drawing order and hands what it finds to note, which appends it to the list.
 * findSight builds a new list at each call and depends on that order to tell which match is on
 * top.
 */
#include "desktop/Sights.h"

#include <cstdio>

#include "engine/Engine.h"

namespace desktop {
namespace {

using namespace engine;

void note(const Node& node, Sight::Kind kind, std::string name, std::vector<Sight>& sights) {
    const Rect area = node.getClippedWorldRect();
    // What is clipped away entirely, or has no extent, is not listed.
    if (area.size.width <= 0 || area.size.height <= 0) return;

    // Done before the comparison below, as the names already in the list have had their line
    // breaks replaced.
    std::ranges::replace(name, '\n', ' ');
    // A text's drop shadow is a label of its own, drawn just before it.
    if (kind == Sight::Kind::Text && !sights.empty() && sights.back().name == name &&
        sights.back().area.center().distanceTo(area.center()) < 5) {
        sights.pop_back();
    }
    sights.push_back({kind, std::move(name), area});
}

void collect(const Node& node, std::vector<Sight>& sights) {
    if (!node.isVisible()) return;
    if (const std::string_view text = node.getShownText(); !text.empty()) {
        if (node.getOpacity() > 0) note(node, Sight::Kind::Text, std::string(text), sights);
        return;  // its children are its glyphs
    }

    std::vector<Node*> children = node.getChildren();
    std::ranges::stable_sort(children, {}, &Node::getZOrder);
    // Children with a negative z order come before the node's own picture, the others after it.
    // With z orders -1, 0 and 2, front is the second child.
    const auto front =
        std::ranges::find_if(children, [](const Node* child) { return child->getZOrder() >= 0; });
    const auto visit = [&](const Node* child) { collect(*child, sights); };

    std::for_each(children.begin(), front, visit);
    if (!node.getPictureName().empty())
        note(node, Sight::Kind::Picture, std::string(node.getPictureName()), sights);
    std::for_each(front, children.end(), visit);
}

}  // namespace

std::vector<Sight> lookAtScreen() {
    std::vector<Sight> sights;
    if (const Scene* scene = Director::getRunningScene()) collect(*scene, sights);
    return sights;
}

std::optional<Sight> findSight(Sight::Kind kind, std::string_view name) {
    // Later matches overwrite earlier ones, so the topmost stays. An exact match wins even when a
    // partial one lies above it: "Play" is preferred to "Play again".
    std::optional<Sight> exact;
    std::optional<Sight> partial;
    for (const Sight& sight : lookAtScreen()) {
        if (sight.kind != kind || sight.name.find(name) == std::string::npos) continue;
        (sight.name == name ? exact : partial) = sight;
    }
    return exact ? exact : partial;
}

std::string describe(const std::vector<Sight>& sights) {
    std::string lines;
    for (const Sight& sight : sights) {
        char place[96];
        std::snprintf(place, sizeof place, "%s %.0f,%.0f %.0fx%.0f ",
                      sight.kind == Sight::Kind::Text ? "text" : "picture", sight.area.center().x,
                      sight.area.center().y, sight.area.size.width, sight.area.size.height);
        lines += place + sight.name + '\n';
    }
    return lines;
}

}  // namespace desktop
