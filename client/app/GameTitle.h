#pragma once
// The game's names: the title by service region and the internal title the
// window starts with.

// "Thessarik" in the service regions 1, 6 and 9, else "Vaelorn".
const char* GetGameTitle();
// The same as wide text.
const wchar_t* GetGameTitleW();
// The title followed by " (INTERNAL ver 3.3.10.1)".
const char* GetInternalTitle();
