#include <GL/gl.h>
#include <SDL.h>

#include "app/Window.h"
#include "render/Draw.h"
