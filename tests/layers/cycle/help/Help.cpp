#include "help/Help.h"

#include "board/Board.h"
