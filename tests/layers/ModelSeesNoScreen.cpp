// Compiled with the model's include path, this must fail: the screens are above the model.
#include "scenes/HomeScene.h"
