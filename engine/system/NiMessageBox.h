#pragma once
// Engine message boxes go through a replaceable hook; without a hook no
// message is shown.
using NiMessageBoxFunction = int (*)(const char* text, const char* caption, unsigned int flags);

// Null removes the hook; NiDefaultMessageBox puts the default back.
void NiSetMessageBoxHook(NiMessageBoxFunction hook);
NiMessageBoxFunction NiGetMessageBoxHook();

// The hook's answer, 0 without a hook.
int NiMessageBox(const char* text, const char* caption, unsigned int flags = 0);
// A topmost box with an OK button and no owner; answers 0.
int NiDefaultMessageBox(const char* text, const char* caption, unsigned int flags);
