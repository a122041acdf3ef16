#include "player/Officer.h"
#include "render/Draw.h"
