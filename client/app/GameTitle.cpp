/*
 * Picks the title from the current service region on each call and derives the wide and internal
 * forms from it.
 */
#include "client/app/GameTitle.h"

#include <string>

#include "base/text/TextConvert.h"
#include "client/app/ServiceRegionOf.h"

const char* GetGameTitle() {
  const int32_t iRegion = CurrentServiceRegion();
  return iRegion == 1 || iRegion == 6 || iRegion == 9 ? "Thessarik" : "Vaelorn";
}

const wchar_t* GetGameTitleW() {
  // Keeps the text alive after return, until this thread's next call.
  static thread_local std::wstring s_kTitle;
  s_kTitle = UNI(GetGameTitle());
  return s_kTitle.c_str();
}

const char* GetInternalTitle() {
  static thread_local std::string s_kTitle;
  s_kTitle = std::string(GetGameTitle()) + " (INTERNAL ver 3.3.10.1)";
  return s_kTitle.c_str();
}
