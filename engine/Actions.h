#pragma once

// Every action, for code that builds animations.
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseBackInOut.h"
#include "engine/EaseBounceOut.h"
#include "engine/FadeTo.h"
#include "engine/JumpBy.h"
#include "engine/JumpTo.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/RemoveSelf.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
