#include "ui/guide/CPlot.h"

bool CPlot::init() {
    return false;  // TODO
}

bool CPlot::openPlot(uint16_t, uint8_t, uint8_t, uint8_t) {
    return {};  // TODO
}

bool CPlot::openPlotById(uint16_t) {
    return {};  // TODO
}
