#include "home/friends/CIntercourseMenu.h"

bool CIntercourseMenu::init() {
    return false;  // TODO
}
