/*
 * Steers and times a hero's flight: its speed, its bounces, and its way out of a box it overlaps.
 * SetMoveParam starts a move by storing the time left and the total, and profileFactor turns these
 * into a share of full speed. Bounces on one axis report the new heading to the environment;
 * NoticeCircleBound and NoticePosOverlap change m_Dir without a report.
 */
#include "battle/sim/BattleEnvironment.h"
#include "battle/sim/Hero.h"
#include "data/tables/rows/SkillRows.h"

namespace {

constexpr float kPixelsPerSecondPerSpeed = 24;
constexpr int32_t kBoostMs = 500;
constexpr float kPushOutMargin = 3;
constexpr uint32_t kPushOutSpeed = 2000;

// Full speed at the launch, 0.8 with two fifths of the time left, 0.6 with one fifth, then down to 0.
float fadingFactor(float timeLeft) {
    // Neighbouring pieces meet at 0.8 and 0.6, so the speed does not jump between them. With 0.7
    // of the time left this gives 0.8 + 0.2 * 0.3 / 0.6 = 0.9.
    if (timeLeft >= 0.4f) return 0.8f + 0.2f * (timeLeft - 0.4f) / 0.6f;
    if (timeLeft >= 0.2f) return 0.6f + 0.2f * (timeLeft - 0.2f) / 0.2f;
    return 0.6f * timeLeft / 0.2f;
}

}  // namespace

void Hero::InitSpeed() {
    SetSpeed(
        truncateTo<uint32_t>(toFloat(m_StandSpeed) * kPixelsPerSecondPerSpeed * m_SpeedUpParam.factor()));
}

float Hero::profileFactor() const {
    switch (m_btSlowType) {
        case SpeedProfile::Fading:
            return fadingFactor(divideOrZero(toFloat(m_MoveTime), toFloat(m_MoveTotalTime)));
        // Depends on the milliseconds left, not on their share: full speed until the last second,
        // then 0.25 with 250 ms left.
        case SpeedProfile::FadingLate: return std::min(1.0f, toFloat(m_MoveTime) / 1000);
        default: return 1;
    }
}

void Hero::OppositeDirX() {
    m_Dir.x = -m_Dir.x;
    _onDirEvent();
}

void Hero::OppositeDirY() {
    m_Dir.y = -m_Dir.y;
    _onDirEvent();
}

void Hero::HitCriticalOppositeDirX() {
    if (bouncesOffObjects()) OppositeDirX();
}

void Hero::HitCriticalOppositeDirY() {
    if (bouncesOffObjects()) OppositeDirY();
}

bool Hero::bouncesOffObjects() const {
    if (pierces(m_AttackType)) return false;
    if (!m_bDoUniqueSkl || m_UniqueSklID == 0) return true;
    // A unique skill without a row does not bounce, just like MultipleHit.
    return uniqueSkill() && uniqueSkill()->effect != SkillEffect::MultipleHit;
}

void Hero::_onDirEvent() {
    environment().showHeroTurning(*this);
}

void Hero::NoticeCircleBound(const T_Point& centre) {
    const T_Point normal = GetPosition() - centre;
    // Mirrors the heading about the normal. Flying right (0 degrees) at a centre to the right, the
    // normal is 180, so 360 - 0 + 180 = 540, which is straight back.
    const float radians = 2 * battleAtan2(normal.y, normal.x) - battleAtan2(m_Dir.y, m_Dir.x) + kBattlePi;
    m_Dir = {battleCos(radians), battleSin(radians)};
}

void Hero::SetMoveParam(float ms, SpeedProfile profile, bool collides) {
    SetMoveTime(truncateTo(ms));
    // Copied after the truncation, so a move of at least 1 ms starts with a share of exactly 1.
    SetMoveTotalTime(m_MoveTime);
    SetSlowType(profile);
    SetProgressCollision(collides);
    if (m_MoveTime >= 1) environment().showHeroStarting(*this);
}

void Hero::boostFlight(uint16_t speedPercent) {
    SetMoveTime(addSaturating(m_MoveTime, kBoostMs));
    SetSpeedScale(fromPercent(speedPercent));
}

void Hero::Stop() {
    SetMoveTime(0);
    ClearInRectObject();
    environment().hideAfterimage(*this);
}

void Hero::NoticePosOverlap(const T_Point& centre, float halfWidth, float halfHeight, bool fly) {
    SetProgressPosOverlap(true);
    if (stepOffEdge(Bounds::around(centre, halfWidth, halfHeight))) return;

    const auto findExit = [&] {
        return GetPosWhenItOutRect(GetPosition(), m_Dir, centre, halfWidth + kPushOutMargin,
                                   halfHeight + kPushOutMargin);
    };
    const T_Point straightOn = findExit();
    // If the way ahead ends on or beyond a border, that axis is mirrored and the exit is searched
    // again along the new heading.
    if (straightOn.x <= kPlayfield.left || straightOn.x >= kPlayfield.right) m_Dir.x = -m_Dir.x;
    if (straightOn.y <= kPlayfield.bottom || straightOn.y >= kPlayfield.top) m_Dir.y = -m_Dir.y;
    const T_Point exit = findExit();

    if (fly) {
        SetSpeed(kPushOutSpeed);
        // 100 units take 50 ms. That holds only at constant speed, hence the Steady profile.
        SetMoveParam(distanceBetween(GetPosition(), exit) / kPushOutSpeed * 1000, SpeedProfile::Steady,
                     false);
    } else {
        SetPosition(exit);
    }
}

bool Hero::stepOffEdge(const Bounds& box) {
    const auto [x, y] = GetPosition();
    if (box.spansX(x) && (y == box.bottom || y == box.top)) {
        SetPositionY(y == box.bottom ? y - 1 : y + 1);
    } else if (box.spansY(y) && (x == box.left || x == box.right)) {
        SetPositionX(x == box.left ? x - 1 : x + 1);
    } else {
        return false;
    }
    return true;
}

T_Point Hero::GetCollSrcPos(const Object* object) const {
    const auto found = m_CollSrcPos.find(object);
    return found == m_CollSrcPos.end() ? T_Point{} : found->second;
}

void Hero::UpdateCollSrcPos(const Object* object) {
    // Only objects already registered are updated; PveBattle::Init registers the monsters through
    // InitCollSrcPos.
    if (m_CollSrcPos.contains(object)) m_CollSrcPos[object] = GetPosition();
}

void Hero::UpdateAllCollSrcPos() {
    for (auto& [object, position] : m_CollSrcPos) position = GetPosition();
}
