/*
 * Shows the running number of hits and up to three ratings as it grows. The first count after a
 * hide begins a new combo, which pops up the label and makes the ratings available again; later
 * counts change the number and run the ratings they reach. Hiding plays the way out and lets the
 * next count begin afresh.
 */
#include "battle/view/hud/ComboDisplay.h"

#include "battle/view/BattleView.h"
#include "ui/Kit.h"

namespace {

constexpr float kCaptionScale = 0.7f;

// A rating waits at scale 0 for its action to grow it; a stamped one waits hidden, at its own size.
Sprite* addRating(Node& layer, std::string_view picture, Vec2 at, bool stamped = false) {
    return addPicture(&layer, picture, at,
                      {.hidden = stamped, .rotation = -10, .scale = stamped ? 1.f : 0.f, .z = kZCombo});
}

// The first step takes no time: it enlarges the picture before it is shown, so that it is first
// seen at 2 and shrinks to 0.5.
Action stamp() {
    return act::sequence(act::scaleTo(0, 2), act::show(), act::scaleTo(0.6f, 0.5f), act::delay(1.5f),
                         act::hide());
}

void popUp(Node* node, float scale) {
    node->stopAllActions();  // The last combo may still be on its way out.
    node->setVisible(true);
    node->run(act::scaleTo(0.1f, scale));
}

void stretchAndHide(Node* node, float scale, float stretched) {
    node->run(act::sequence(act::scaleTo(0.1f, scale, stretched), act::scaleTo(0.1f, scale), act::hide()));
}

}  // namespace

// The caption is a child of the label, so the label is created first and its scale multiplies the
// caption's.
ComboDisplay::ComboDisplay(Node& layer)
    : m_label(
          addLabel(&layer, FontStyle::Combo42, 0, {500, 830}, {.hidden = true, .scale = 0, .z = kZCombo})),
      m_caption(addPicture(m_label, "Combo.png", {80, 0}, {.hidden = true, .scale = 0})),
      m_ratings{{
          {addRating(layer, "GreateIcon.png", {470, 880}), 5, _getComboAction()},
          {addRating(layer, "ExcellentIcon.png", {440, 895}), 15, _getComboAction()},
          {addRating(layer, "AmazingIcon.png", {410, 910}, true), 30, stamp()},
      }} {}

void ComboDisplay::show(uint16_t hits) {
    if (!m_shown) begin();
    m_label->setString(hits);
    for (Rating& rating : m_ratings) {
        // Each rating is given once a combo, and one count can reach several: a first count of 16
        // sets off those for 5 and 15 together.
        if (rating.given || hits < rating.hits) continue;
        rating.given = true;
        rating.picture->run(rating.action);
    }
}

void ComboDisplay::begin() {
    m_shown = true;
    for (Rating& rating : m_ratings) rating.given = false;
    popUp(m_label, 1);
    popUp(m_caption, kCaptionScale);
}

void ComboDisplay::hide() {
    m_shown = false;
    stretchAndHide(m_label, 1, 2.3f);
    stretchAndHide(m_caption, kCaptionScale, 1.5f);
}

Action ComboDisplay::_getComboAction() {
    // The last step drops the picture back to scale 0 at once, which hides it and lets the action
    // grow it again in the next combo.
    return act::sequence(act::scaleTo(0.5f, 0.7f), act::scaleTo(0.1f, 0.5f), act::delay(1.5f),
                         act::scaleTo(0, 0));
}
