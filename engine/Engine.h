#pragma once

// Everything that a screen needs of the engine.

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/core/Utf8.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/OutlineLabel.h"
#include "engine/widgets/ScrollView.h"
