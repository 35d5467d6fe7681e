/*
 * Holds the effects that outlast a call in two lists, both driven by advance(). A delayed effect
 * counts down and runs its closure once; a rolling number is stepped and shown until it reaches
 * its target. Entries are erased only after the loop over their list, so removal never disturbs
 * the iteration.
 */
#include "framework/overlay/EffectQueue.h"

#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "framework/CGameManager.h"
#include "ui/widgets/CJXLabelFont.h"

void EffectQueue::playAfter(float delay, Node* parent, std::function<void()> play) {
    // Without a parent the effect is dropped, even one that would start at once.
    if (!parent) return;
    // Only a delay of exactly 0 plays inside this call; a negative one waits for the next
    // advance().
    if (delay == 0) {
        play();
    } else {
        m_delayed.push_back({delay, parent, std::move(play)});
    }
}

void EffectQueue::addNumber(const T_NumJumpEft& number) {
    // Two rolls of one hero's health could end in either order, and let it fall twice or not at all.
    if (number.kind == NumJumpKind::HeroHealth) {
        std::erase_if(m_numbers, [&number](const Number& older) {
            return older.kind == number.kind && older.heroSlot == number.heroSlot;
        });
    }
    m_numbers.push_back({RollingNumber(number), number.kind, number.label, number.heroSlot});
}

void EffectQueue::removeNumbers(NumJumpKind kind) {
    std::erase_if(m_numbers, [kind](const Number& number) { return number.kind == kind; });
}

void EffectQueue::removeFirstNumber(const CJXLabelFont* label) {
    // Stops the oldest roll on this label only; later ones on the same label go on.
    const auto first = std::find_if(m_numbers.begin(), m_numbers.end(),
                                    [label](const Number& number) { return number.label.get() == label; });
    if (first != m_numbers.end()) m_numbers.erase(first);
}

void EffectQueue::advance(float dt) {
    advanceDelayed(dt);
    advanceNumbers(dt);
}

void EffectQueue::advanceDelayed(float dt) {
    for (Delayed& effect : m_delayed) {
        effect.delay -= dt;
        // The closure runs while m_delayed is being iterated, so it must not queue another delayed
        // effect: push_back could move the elements.
        if (effect.delay <= 0 && effect.parent->isRunning()) effect.play();
    }
    std::erase_if(m_delayed, [](const Delayed& effect) { return effect.delay <= 0; });
}

void EffectQueue::advanceNumbers(float dt) {
    for (Number& number : m_numbers) {
        if (number.roll.advance(dt)) show(number);
    }
    // Comes after the loop, so the target value has been shown before its roll is dropped.
    std::erase_if(m_numbers, [](const Number& number) { return number.roll.finished(); });
}

void EffectQueue::show(const Number& number) {
    if (number.kind == NumJumpKind::HeroHealth) {
        const CBattleUI* battle = gameManager().getBattleUI();
        // Outside a battle there is no menu to update; the roll then runs out unseen.
        CBattleMenu* menu = battle ? battle->getBattleMenu() : nullptr;
        if (menu) menu->setHeroHp(number.heroSlot, number.roll.value());
    } else if (number.label) {
        number.label->setString(rollingNumberText(number.kind, number.roll.value()));
    }
}
