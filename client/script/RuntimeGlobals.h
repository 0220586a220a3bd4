#pragma once
// Time, number, text and script-run globals.
#include <cstdint>

class lwWString;

namespace RuntimeGlobals {

// Seconds longer than this are cut: a script cannot freeze the client for long.
constexpr int32_t MAX_SLEEP_SECONDS = 5;

// The application's accumulated time, on the clock the program sets; the
// engine clock stands in before it does.
float GetAccumTime();
void SetApplicationClock(float (*pfnClock)());
// The application's frame time and the current world's clocks, as the
// program gives them; 0 before it does (and the world's without a world).
float GetFrameTime();
void SetFrameClock(float (*pfnClock)());
float GetCurrentTimeInSec();
float GetWorldAccumTime();
float GetWorldFrameTime();
void SetWorldClocks(float (*pfnAccumTime)(), float (*pfnFrameTime)());
uint32_t TimeGetTime();
void Sleep(int32_t seconds);
int32_t Atoi(const char* text);
int32_t And(int32_t a, int32_t b);
int32_t Random(int32_t n);
float Bias(float t, float b);
lwWString GetTextW(int32_t number);
lwWString GetItemName(int32_t number);
void DoFile(const char* name);
bool DoString(const char* text);
void RegistESCScript(const char* name);
void ClearESCScript();

}  // namespace RuntimeGlobals
