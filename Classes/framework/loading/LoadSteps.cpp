/*
 * Runs the added steps in key order, one call at a time, and adds up their units for progress().
 */
#include "framework/loading/LoadSteps.h"

#include <utility>

void LoadSteps::add(E_Load_State key, int weight, Step step) {
    m_steps[key] = std::move(step);
    m_totalWeight += weight;
}

bool LoadSteps::advance() {
    if (finished()) return true;

    const auto step = m_steps.find(E_Load_State{m_currentKey});
    int units = 0;
    // A key without a step, such as 0 or 5, uses up one call and adds no units.
    if (step == m_steps.end() || step->second(units)) ++m_currentKey;
    m_unitsDone += units;
    return finished();
}

float LoadSteps::progress() const {
    return m_totalWeight == 0 ? 0 : static_cast<float>(m_unitsDone) / static_cast<float>(m_totalWeight);
}

bool LoadSteps::finished() const {
    return E_Load_State{m_currentKey} > E_Load_State::PetIcons;
}
