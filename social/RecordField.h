#pragma once

#include "engine/base/Value.h"

// A key of a stored record's dictionary; a missing key gives the Null value, which reads as
// "", 0 or false.
const engine::Value& recordField(const engine::ValueMap& entry, const char* key);
