#include "adventure/dungeons/CFighterMenu.h"

bool CFighterMenu::init() {
    return false;  // TODO
}
