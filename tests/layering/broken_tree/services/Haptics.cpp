// Semicolons; [brackets] and a path like C:\dir\ must not shift the line numbers.
static const char* kTable[2] = {"a;b", "[c]"};

#include <epoxy/gl.h>
#include <imgui.h>

#include "../app/Window.h"
