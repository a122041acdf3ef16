#pragma once

// Names the behaviour-state-machine classes for content and records the hooks of its system.
// The machines and states themselves are registered by the folders that define them.
void RegisterFsmTypes();
