/*
 * Compares each list of fetters with the states remembered by name from the update before, and
 * announces the differences.
 */
#include "heroes/formation/FetterAnnouncer.h"

#include <set>

#include "data/player/CPlayer.h"
#include "data/tables/Text.h"
#include "home/FeatureLevels.h"
#include "ui/kit/Feedback.h"

namespace {

constexpr TextId kFetterGained{40816};  // %s: its name
constexpr TextId kFetterLost{40858};    // %s: its name

void announce(const std::string& name, bool active) {
    // The level limits the messages only; update records the states below it as well.
    if (player().getLvl() < kFetterLevel) return;
    if (active) {
        showSuccess(formatText(kFetterGained, name));
    } else {
        showRefusal(formatText(kFetterLost, name));
    }
}

}  // namespace

void FetterAnnouncer::update(const std::vector<TeamFetter>& fetters, bool silent) {
    std::set<std::string> listed;
    for (const TeamFetter& each : fetters) {
        const std::string name = textOf(each.fetter->nameId());
        const bool active = each.isActive();
        listed.insert(name);
        // A name not met before starts as false, so a new fetter is announced only if it is
        // active. The exchange comes first in the condition, so silent updates store the state
        // too.
        if (std::exchange(m_activeByName[name], active) != active && !silent) announce(name, active);
    }
    std::erase_if(m_activeByName, [&](const auto& known) {
        const bool left = !listed.contains(known.first);
        if (left && known.second) announce(known.first, false);
        return left;
    });
}
