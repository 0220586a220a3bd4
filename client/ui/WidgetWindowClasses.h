#pragma once
// The layout elements of the snapped, move-animate and typist windows.
void InstallWidgetWindowClasses();
