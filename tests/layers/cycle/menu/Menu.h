#pragma once

#include "base/Base.h"
#include "help/Help.h"
