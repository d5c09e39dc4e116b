#pragma once

#include "menu/Menu.h"
#include "base/Base.h"
