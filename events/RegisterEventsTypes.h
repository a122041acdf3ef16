#pragma once

// Registers the street events' components, states, factory and system with the content loader.
void RegisterEventsTypes();
