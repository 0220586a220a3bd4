#pragma once
// The program-wide list of item data faults and the quest-number test of
// quest help items.
#include <cstdint>
#include <map>

#include "base/text/vstring.h"

class CItemDef;

// Quest number to its quest type.
using CONT_QUEST_TYPE = std::map<int32_t, int32_t>;

class CItemDefUtil {
 public:
  // On by default; the client switches collecting off before its builds.
  static void SetCollectErrors(bool on);
  static void AddError(const Kt::vstring& text);
  // Empties the list, logging each message; true when it was empty.
  static bool FlushErrors();
  // The quest named by the ability exists and is no quest of type -1 or 99.
  static bool IsRightQuestID(const CONT_QUEST_TYPE& questTypes, const CItemDef& def, uint16_t abilType);
};

// "[function]-[line] text", the form of every collected message.
Kt::vstring ItemCheckMessage(const char* function, int line, const std::wstring& text);
