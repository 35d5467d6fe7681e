#pragma once

// Stock motions that animations are written with, and the pose that they give a part at a moment.

#include <string>
#include <vector>

#include "content/packer/source/Phrase.h"

namespace packer {

struct Pose {
    Point position;
    Point scale{1, 1};
    double turn = 0;  ///< degrees clockwise
    double opacity = 1;
};

/// Stock motions played together, such as `pop,spin*2,vanish`.
class Motion {
public:
    /// `travel` is the way of the motions that go somewhere.
    Motion(const std::string& names, Point travel);

    /// The pose at a share of the motion's time, for a part that rests at the origin.
    Pose at(double share) const;

private:
    struct Step {
        void (*apply)(Pose&, double share, Point travel);
        double repeats;
    };

    std::vector<Step> m_steps;
    Point m_travel;
};

}  // namespace packer
