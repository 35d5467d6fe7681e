#pragma once

#include "framework/Prelude.h"

struct T_HeroInfo;

/// A hero's animated figure, playing. Only the finest heroes have one, and only on a capable device; for the
/// others it is null, and the still picture serves.
Node* createStandingHero(const T_HeroInfo& hero);
