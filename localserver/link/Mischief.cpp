/*
 * Rolls once against percentages laid end to end: with 10 for delay, 5 for cut and 20 for swallow,
 * 0 to 9 delays, 10 to 14 cuts and 15 to 34 swallows.
 */
#include "localserver/link/Mischief.h"

namespace localserver {

Mischief::Fate Mischief::fateOf(bool answered) {
    if (!m_unreliability) return Fate::Usual;
    const Unreliability& how = *m_unreliability;
    const int roll = std::uniform_int_distribution(0, 99)(m_dice);
    if (roll < how.delayPercent) return Fate::Delay;
    if (roll < how.delayPercent + how.cutPercent) return Fate::Cut;
    if (roll < how.delayPercent + how.cutPercent + how.swallowPercent && answered) return Fate::Swallow;
    return Fate::Usual;
}

}  // namespace localserver
