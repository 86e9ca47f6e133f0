#include "game/GameNamespace.h"
