#pragma once
// One help entry: the condition value that shows it, its texts and detail
// view for the script side, and the player's progress with it (how often it
// was shown, and whether the player asked not to see it again).
#include <cstdint>
#include <string>

class QdHelpObject {
 public:
  // Script values still holding the object read as nil from then on.
  virtual ~QdHelpObject();
  // False once a limited object reached its count or is switched off;
  // otherwise the value against the condition value, case ignored.
  virtual bool IsMatch(const std::string& kValue) const;
  // A counted activation raises the count and shows nothing above the level
  // limit; otherwise the object becomes the system's current one and is
  // shown unless the player switched the help off.
  virtual void Activate(bool bCounted);

  int32_t m_iUIType = 0;
  std::string m_kConditionValue;
  int32_t m_iMaxActivatingCount = 0;
  int32_t m_iID = 0;
  int32_t m_iTitle = 0;
  int32_t m_iMessage = 0;
  int32_t m_iHelperMsg = 0;
  std::string m_kRelatedUI;
  int32_t m_iCallEventID = 0;
  int32_t m_iMaxLevelLimit = 0;
  int32_t m_iExTitle = 0;
  int32_t m_iExMessage = 0;
  std::string m_kExPreviewImgPath;
  int32_t m_iExBtnTTID = 0;
  int32_t m_iExType = 0;
  int32_t m_iActivatingCount = 0;
  uint8_t m_byDoNotActivateAgain = 0;
};
