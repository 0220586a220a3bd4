/*
 * Registers a start and stop pair with the static data manager once per program, and keeps the
 * flag that lets the stop routine act once per start.
 */
#include "engine/shaderlib/NSBShaderLibStartup.h"

#include "engine/render/NiD3DUtility.h"
#include "engine/system/NiStaticDataManager.h"

namespace {
bool g_bNSBShaderLibStarted = false;
}  // namespace

void NSBShaderLibInit() { g_bNSBShaderLibStarted = true; }

void NSBShaderLibShutdown() {
  if (!g_bNSBShaderLibStarted) return;
  g_bNSBShaderLibStarted = false;
  NiD3DUtility::SetText(nullptr);
}

bool NSBShaderLibIsStarted() { return g_bNSBShaderLibStarted; }

int NSBShaderLibRegistration::ms_iConstructions = 0;

NSBShaderLibRegistration::NSBShaderLibRegistration() {
  // Each source file including the header constructs its own registration object; only the
  // construction that finds the counter at 0 registers.
  if (ms_iConstructions++ == 0) NiStaticDataManager::AddLibrary(&NSBShaderLibInit, &NSBShaderLibShutdown);
}
