#include "adventure/dungeons/CopyMap_Normal.h"

bool CopyMap_Normal::init() {
    return false;  // TODO
}

void CopyMap_Normal::RefreshAllDungonScores(uint16_t) {
    // TODO
}

bool CopyMap_Normal::takeOpenNewWorldFlag() {
    return {};  // TODO
}

void CopyMap_Normal::OpenDungeronAction() {
    // TODO
}
