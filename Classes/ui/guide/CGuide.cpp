#include "ui/guide/CGuide.h"

bool CGuide::init() {
    return false;  // TODO
}

void CGuide::startGuide(int) {
    // TODO
}

void CGuide::nextPage() {
    // TODO
}

bool CGuide::isRunning() const {
    return {};  // TODO
}

void CGuide::stop() {
    // TODO
}

bool CGuide::isGuideFinished(int) const {
    return {};  // TODO
}

void CGuide::requGuideFinished(int, bool) {
    // TODO
}
