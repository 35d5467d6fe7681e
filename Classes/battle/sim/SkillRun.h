#pragma once

#include "battle/sim/Geometry.h"

/// A skill that is being fired: its pending repetitions and, for a bouncing beam, where it goes on.
/// One per skill slot stands for the slot's repetition count and wait (m_SklTimes / m_SklWaitTime on a
/// monster, m_FreSklTimes / m_UniqueSklTimes and their wait times on a hero, set through `schedule` rather
/// than Set...Times / Set...WaitTime) and for the recorded start and direction of a travelling skill
/// (m_SklStartPos / m_SklTargetVec, m_FreSklStartPos / m_FreSklStartDir, m_UniqueSklStartPos /
/// m_UniqueSklStartDir).
struct SkillRun {
    uint8_t repetitionsLeft = 0;
    int32_t waitMs = 0;  ///< until the next one
    T_Point beamStart;
    T_Point beamDir;

    void schedule(uint8_t repetitions, int32_t firstWaitMs) {
        repetitionsLeft = repetitions;
        waitMs = firstWaitMs;
    }

    void cancel() { schedule(0, 0); }

    void aimBeam(const T_Point& start, const T_Point& dir) {
        beamStart = start;
        beamDir = dir;
    }

    /// Lets time pass; true when a repetition is due.
    bool advance(int32_t ms) {
        if (repetitionsLeft == 0) return false;
        waitMs -= ms;
        return waitMs <= 0;
    }
};
