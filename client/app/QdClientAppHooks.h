#pragma once
// What the application's own parts ask of the parts above them: every
// apply of the options (the one at start-up too) refreshes the flags that
// follow them; closing the main window asks the quit question; the loader
// records the icon of each actor document it prepares.
void InstallClientAppHooks();
