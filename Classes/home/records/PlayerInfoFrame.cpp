#include "home/records/PlayerInfoFrame.h"

bool PlayerInfoFrame::init() {
    return false;  // TODO
}

Node* PlayerInfoFrame::getFrameNode() const {
    return {};  // TODO
}

void PlayerInfoFrame::refreshManual() {
    // TODO
}

void PlayerInfoFrame::refreshManualRecoverTime() {
    // TODO
}
