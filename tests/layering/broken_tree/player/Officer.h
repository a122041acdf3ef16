#pragma once
#include <DetourCrowd.h>
