#include "heroes/growth/EvolutionSuccess.h"

bool EvolutionSuccess::init() {
    return false;  // TODO
}
