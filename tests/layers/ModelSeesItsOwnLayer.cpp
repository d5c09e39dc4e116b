// Compiled with the model's include path: its own headers and those of the layers below.
#include "catalogue/LevelHelper.h"
#include "engine/nodes/Node.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "social/SyncHelper.h"
