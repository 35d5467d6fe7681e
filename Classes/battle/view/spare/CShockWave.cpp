/*
 * Launches three bullets that share start and target and differ only by index.
 */
#include "battle/view/spare/CShockWave.h"

#include "battle/view/spare/CShockWaveBullet.h"

bool CShockWave::init(Vec2 from, Vec2 to) {
    logInfo("CShockWave::init");
    for (const unsigned index : {1, 2, 3}) addChild(CShockWaveBullet::create(index, from, to));
    return true;
}
