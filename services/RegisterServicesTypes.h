#pragma once

// Names the settings, haptics, analytics and web-link classes for content (each under its
// class name) and records the hooks of the vibration system.
void RegisterServicesTypes();
