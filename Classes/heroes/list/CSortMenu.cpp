#include "heroes/list/CSortMenu.h"

bool CSortMenu::init() {
    return false;  // TODO
}
