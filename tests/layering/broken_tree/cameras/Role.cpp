#include "cameras/Role.h"

#include <SDL.h>

#include "render/Draw.h"
