#include "home/friends/CFriendFunction.h"

bool CFriendFunction::init() {
    return false;  // TODO
}
