#include "ui/guide/CStoryResume.h"

bool CStoryResume::init() {
    return false;  // TODO
}

void CStoryResume::setResume(uint16_t) {
    // TODO
}
