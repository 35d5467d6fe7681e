#include "shop/activities/ActivitiesSel.h"

bool ActivitiesSel::init() {
    return false;  // TODO
}
