#pragma once
// The help text over a quest NPC's mark, as the NPC drives it: its text on
// a background image, and where it stands and whether it hides. The quest
// marks' node manager owns it.
#include <string>

#include "engine/system/NiPoint3.h"

class IQuestMarkHelp {
 public:
  virtual ~IQuestMarkHelp() = default;
  // An empty text changes nothing; the image and the text's horizontal
  // offset are kept from the first call.
  virtual void SetHelpText(const std::wstring& kText, const std::string& kTexturePath, float fTextOffset) = 0;
  virtual void SetPosition(const NiPoint3& kPosition, bool bHide) = 0;
};
