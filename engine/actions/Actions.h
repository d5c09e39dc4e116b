#pragma once

// Every action, for code that builds animations.
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackInOut.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
