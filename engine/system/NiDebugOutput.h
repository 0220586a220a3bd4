#pragma once
// The engine's debugger output and the application's callback that receives
// a copy of every engine debug text (start-up, shut-down, memory reports,
// warnings).
using NiMessageCallback = void (*)(const char* text);

// Null removes the callback.
void NiSetMessageCallback(NiMessageCallback callback);
NiMessageCallback NiGetMessageCallback();

// The debugger output only.
void NiOutputDebugString(const char* text);
// The debugger output, then the callback when one is installed.
void NiDebugOutput(const char* text);
