#pragma once
// Joins the window script layer to the script runtime: every script state
// opened afterwards gets the classes "UIWnd" and "UIListItem" with the
// window-layer globals, windows travel to scripts as "UIWnd" values, and
// values of destroyed windows and list items read as nil. Once at start-up,
// before the scripts start; again changes nothing.
void InstallUIScriptLibrary();
