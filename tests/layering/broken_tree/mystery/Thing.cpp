#include "render/Draw.h"
