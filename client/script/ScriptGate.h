#pragma once
// A frame step's gate: a global script function without arguments whose
// answer says whether the step runs this frame. A gate the scripts lack
// counts as false and is reported once, not every frame; a gate that fails
// counts as false. The global is looked up once, under one hold of the
// script lock, since gates run many times a frame.
bool CallScriptGate(const char* pcName);
