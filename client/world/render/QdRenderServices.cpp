/*
 * Keeps the one hook set of the render helpers and routes resource counts and debugger lines
 * through it.
 */
#include "client/world/render/QdRenderServices.h"

#include <cstdarg>

#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"
#include "engine/system/NiSprintf.h"
#include "platform/win32/DebugOutput.h"

QdRenderServices& QdRenderServices::Get() {
  // Built on first use, so a caller running during static initialisation still finds it
  // constructed.
  static QdRenderServices kServices;
  return kServices;
}

void QdRenderServices::CountResource(const std::string& kName, int32_t eType) {
  if (Get().countResource) Get().countResource(kName, eType);
}

void QdRenderServices::OutputDebug(const char* pcFormat, ...) {
  char acText[2048];
  va_list kArgs;
  va_start(kArgs, pcFormat);
  NiVsprintf(acText, sizeof(acText), pcFormat, kArgs);
  va_end(kArgs);
  // A set hook takes the place of the debugger output, so a line goes to one of them, never both.
  if (Get().outputDebug) {
    Get().outputDebug(acText);
  } else {
    win32::DebugOutput::WriteNarrow(acText);
  }
}

std::vector<std::string> QdRenderServices::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(QdRenderServices, countResource, outputDebug);
}

NEUTRAL_TABLE(QdRenderServices, "RenderServices", [] { return QdRenderServices::Get().NeutralEntries(); });
