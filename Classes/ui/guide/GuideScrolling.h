#pragma once

namespace engine {
class ScrollView;
}

/// Lets the view take touches only while no guide is showing.
void SetscrollviewEnable(engine::ScrollView* view);
