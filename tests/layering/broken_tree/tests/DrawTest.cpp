#include <SDL.h>
#include <imgui.h>

#include "render/Draw.h"
