#include "heroes/growth/EvolutionEff.h"

bool EvolutionEff::init() {
    return false;  // TODO
}
