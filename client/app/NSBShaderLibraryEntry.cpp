/*
 * Keeps the renderer in a function-local static, written before the library is created, so it can
 * be read while the files load and stays recorded when creation fails; a null ppkLibrary is simply
 * skipped.
 */
#include "client/app/NSBShaderLibraryEntry.h"

#include "engine/shaderlib/NSBShaderLib.h"

namespace {

NiRenderer*& NSBLibraryRenderer() {
  static NiRenderer* pkRenderer = nullptr;
  return pkRenderer;
}

}  // namespace

NiRenderer* NSBShaderLibraryRenderer() { return NSBLibraryRenderer(); }

bool CreateNSBShaderLibrary(NiRenderer* pkRenderer, int iDirectoryCount, const char* const* apcDirectories,
                            bool bRecurse, NiShaderLibrary** ppkLibrary) {
  NSBLibraryRenderer() = pkRenderer;
  NSBShaderLib* pkLibrary = NSBShaderLib::Create(iDirectoryCount, apcDirectories, bRecurse);
  if (pkLibrary) pkLibrary->SetRenderer(pkRenderer);
  if (ppkLibrary) *ppkLibrary = pkLibrary;
  return pkLibrary != nullptr;
}
