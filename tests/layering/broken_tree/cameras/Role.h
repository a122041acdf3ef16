#pragma once
#include "framework/Record.h"
#include "player/Officer.h"
