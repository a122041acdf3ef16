#include <DetourNavMesh.h>

#include "engine/core/Thing.h"
