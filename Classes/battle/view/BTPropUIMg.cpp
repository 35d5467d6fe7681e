#include "battle/view/BTPropUIMg.h"

void BTPropUIMg::clearWithCleanup(bool) {
    // TODO
}
