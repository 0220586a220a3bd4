/*
 * Sends each report through one hook pointer shared by the whole program; it starts at the
 * standard-error writer and is never null.
 */
#include "engine/scene/SceneDiagnostics.h"

#include <cstdio>

namespace {

void WriteToStandardError(const char* pcText) { std::fputs(pcText, stderr); }

SceneDiagnostics::Hook g_pfnHook = WriteToStandardError;

}  // namespace

void SceneDiagnostics::Report(const char* pcText) { g_pfnHook(pcText); }

SceneDiagnostics::Hook SceneDiagnostics::SetHook(Hook pfnHook) {
  Hook pfnOld = g_pfnHook;
  g_pfnHook = pfnHook ? pfnHook : WriteToStandardError;
  return pfnOld;
}
