/*
 * Registers TestUpgrade with cereal by name, so it can be saved through a base pointer.
 */
#include "TestUpgrade.h"

CEREAL_REGISTER_TYPE_WITH_NAME(test::TestUpgrade, "TestUpgrade")
