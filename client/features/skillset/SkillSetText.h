#pragma once
// A text of the text table used as a format. A text whose conversions do
// not match the arguments gives the empty text; the mismatch is logged once
// per text number.
#include <cstdint>
#include <string>

#include "client/script/InterfaceText.h"
#include "platform/crt/Format.h"

void ReportSkillSetTextMismatch(int32_t iTextNo);

// Cut to a buffer of this many units, its terminator included.
template <class... Args>
std::wstring SkillSetText(int32_t iTextNo, size_t uiBufferUnits, const Args&... args) {
  std::wstring kText;
  if (!crt::TryFormat(kText, TTW(iTextNo).c_str(), args...)) {
    ReportSkillSetTextMismatch(iTextNo);
    return std::wstring();
  }
  if (kText.size() >= uiBufferUnits) kText.resize(uiBufferUnits - 1);
  return kText;
}
