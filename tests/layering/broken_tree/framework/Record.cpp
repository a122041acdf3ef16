#include "framework/Record.h"
#include "engine/core/Thing.h"

#include "cameras/Role.h"
