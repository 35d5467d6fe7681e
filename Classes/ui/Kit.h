#pragma once

// All that a screen is built from; docs/screens.md tells how. Include it in .cpp files. A screen's header
// includes its base class and ui/KitFwd.h.

#include "data/tables/CommonTexts.h"
#include "data/tables/Text.h"
#include "framework/audio/Sound.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Builders.h"
#include "ui/kit/CountDown.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/Lists.h"
#include "ui/kit/Motion.h"
#include "ui/kit/PageBar.h"
#include "ui/kit/RewardSlot.h"
#include "ui/kit/StarRow.h"
#include "ui/kit/TabBar.h"
#include "ui/layout/NodeUtil.h"
#include "ui/pictures/HeroPictures.h"
#include "ui/pictures/ItemPictures.h"
#include "ui/widgets/CJXUpdateLayer.h"
