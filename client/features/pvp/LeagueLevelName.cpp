/*
 * Levels 7 to 9 have texts of their own, while lower levels put their number of teams into a
 * shared text.
 */
#include "client/features/pvp/LeagueLevelName.h"

#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"

void AppendLeagueLevelName(int32_t level, std::wstring& text) {
  switch (level) {
    case 9: text += TTW(560075); return;
    case 8: text += TTW(560067); return;
    case 7: text += TTW(560066); return;
    default: break;
  }
  if (level < 1 || level > 9) return;
  std::wstring name = TTW(560061);
  // Level 4 gives 1 << 5, the round of 32.
  ReplaceAll(name, L"#LEAGUE_LEVEL#", Kt::vstring(1 << (9 - level)));
  text += name;
}
