#include "client/features/tooltips/GuardianToolTip.h"

#include "client/features/tooltips/ToolTipForms.h"

void CallGuardianToolTip(int32_t guardianNo, POINT2 position, const GuardianTextBuilder& makeText) {
  std::wstring body;
  if (makeText && makeText(guardianNo, body)) CallToolTipText(0, body, position, nullptr, 0, nullptr);
}
