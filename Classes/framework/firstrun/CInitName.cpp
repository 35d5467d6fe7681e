#include "framework/firstrun/CInitName.h"

bool CInitName::init() {
    return false;  // TODO
}

void CInitName::SetEditboxName() {
    // TODO
}

void CInitName::SendRequestPlayerName() {
    // TODO
}
