#pragma once
// The layout elements of the snapped and move-animate windows.
void InstallWidgetWindowClasses();
