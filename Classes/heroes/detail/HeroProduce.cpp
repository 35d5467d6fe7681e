#include "heroes/detail/HeroProduce.h"

bool HeroProduce::init() {
    return false;  // TODO
}

void HeroProduce::refreshProduceByBaseID(uint16_t) {
    // TODO
}
