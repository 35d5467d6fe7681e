/*
 * Delivers touches, keys and text to the running scene's nodes and the text field being edited.
 * One touch is tracked at a time: its beginning picks the claimants, moves go to those that still
 * take touches, and its end or cancellation empties the list. Callbacks may change the scene or
 * call back in here, so the loops run over copies and check each node again just before calling
 * it.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/app/Display.h"
#include "engine/core/Lasting.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

using Nodes = std::vector<Handle<Node>>;
using Listens = bool (Node::*)() const;

struct TouchInProgress {
    Touch touch;
    Nodes claimants;
};

// Relies on the children being sorted by z-order. With children at -1, 0 and 2, the order is 2, 0,
// the node itself, then -1.
void collectTopmostFirst(Node& node, Listens listens, Nodes& listeners) {
    const std::vector<Node*>& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child) {
        collectTopmostFirst(**child, listens, listeners);
    }
    if ((node.*listens)()) listeners.push_back(&node);
    for (; child != children.rend(); ++child) collectTopmostFirst(**child, listens, listeners);
}

// A list of its own, since the callbacks may change the scene: a node that begins to listen meanwhile
// waits for the next event, and one that stops is passed over.
Nodes listenersOf(Listens listens) {
    Nodes listeners;
    if (Scene* scene = Director::getRunningScene()) collectTopmostFirst(*scene, listens, listeners);
    return listeners;
}

bool takesTouches(const Node* node) {
    return node->isRunning() && node->isTouchEnabled();
}

void beginTouch(Vec2 location) {
    // The old claimants must hear of their cancellation and be cleared out before the new touch
    // overwrites the shared state.
    Input::cancelTouch();
    auto& current = lasting<TouchInProgress>();
    const Touch touch = current.touch = {location, location, location};
    for (Node* node : listenersOf(&Node::isTouchEnabled)) {
        if (!takesTouches(node) || !node->onTouchBegan(touch)) continue;
        current.claimants.push_back(node);
        // A node that claims without swallowing lets the nodes below it claim the touch as well.
        if (node->isSwallowingTouches()) break;
    }
}

void continueTouch(TouchPhase phase, Vec2 location) {
    auto& current = lasting<TouchInProgress>();
    // Moving from (10, 10) to (15, 10) leaves (10, 10) as the previous location, a delta of (5,
    // 0).
    current.touch.previousLocation = std::exchange(current.touch.location, location);
    std::erase_if(current.claimants, [](const Node* node) { return !takesTouches(node); });

    const Touch touch = current.touch;
    // At the end of a touch the shared list is emptied before the callbacks, so one that begins or
    // cancels a touch does not reach these claimants again.
    const Nodes claimants =
        phase == TouchPhase::Moved ? current.claimants : std::exchange(current.claimants, {});
    for (Node* node : claimants) {
        if (!takesTouches(node)) continue;
        if (phase == TouchPhase::Moved) node->onTouchMoved(touch);
        if (phase == TouchPhase::Ended) node->onTouchEnded(touch);
        if (phase == TouchPhase::Cancelled) node->onTouchCancelled(touch);
    }
}

}  // namespace

void Input::touch(TouchPhase phase, Vec2 location) {
    if (phase == TouchPhase::Began) {
        beginTouch(location);
    } else {
        continueTouch(phase, location);
    }
}

void Input::touchInWindow(TouchPhase phase, Vec2 pixel) {
    touch(phase, Display::toDesign(pixel));
}

void Input::cancelTouch() {
    // Reusing the last location gives a delta of zero. With no touch in progress there are no
    // claimants, and nobody is called.
    continueTouch(TouchPhase::Cancelled, lasting<TouchInProgress>().touch.location);
}

void Input::key(Key key) {
    if (key == Key::Backspace && wantsText()) {
        TextField::getAttached()->deleteBackward();
        return;
    }
    for (Node* node : listenersOf(&Node::isKeyboardEnabled)) {
        if (node->isRunning() && node->isKeyboardEnabled()) node->onKeyReleased(key);
    }
}

void Input::text(std::string_view typed) {
    if (TextField* field = TextField::getAttached()) field->insertText(typed);
}

bool Input::wantsText() {
    return TextField::getAttached() != nullptr;
}

void Input::keyboardWillShow(const KeyboardNotice& notice) {
    // Asks for the field last edited, so the notice does not depend on one being attached at this
    // moment.
    if (TextField* field = TextField::getLastEdited()) field->keyboardWillShow(notice);
}

void Input::keyboardWillHide(const KeyboardNotice& notice) {
    if (TextField* field = TextField::getLastEdited()) field->keyboardWillHide(notice);
}

}  // namespace engine
