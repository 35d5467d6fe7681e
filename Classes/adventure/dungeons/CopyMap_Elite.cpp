#include "adventure/dungeons/CopyMap_Elite.h"

bool CopyMap_Elite::init() {
    return false;  // TODO
}

void CopyMap_Elite::RefreshEliteNums() {
    // TODO
}
