/*
 * Chooses one source of text and appends it to the output character by character.
 */
#include "client/script/TextOrTTW.h"

#include <cstdlib>

#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "engine/system/NiLogger.h"

void _TextOrTTW(const char* pcTextNo, const char* pcText, std::wstring& kOut) {
  // atoi reads "abc" as 0, so such a number falls back to the element text.
  const int32_t iTextNo = pcTextNo != nullptr ? std::atoi(pcTextNo) : 0;
  std::wstring kText;
  if (iTextNo != 0)
    kText = TTW(iTextNo);
  else if (pcText != nullptr)
    kText = UNI(pcText);
  if (kText.empty()) NiLogger(16, "[ASSERT](%s-%d) 0\n", "_TextOrTTW", __LINE__);
  for (size_t i = 0; i < kText.size(); ++i) {
    // Of two blanks after a mark only the first goes.
    const bool bAfterLineMark = i >= 2 && kText[i - 2] == L'\\' && kText[i - 1] == L'n';
    if (kText[i] == L' ' && bAfterLineMark) continue;
    kOut += kText[i];
  }
}
