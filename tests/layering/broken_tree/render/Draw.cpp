#include <epoxy/gl.h>
#include <imgui.h>

#include "app/Window.h"
#include "player/Officer.h"
#include "render/Draw.h"
