#include "client/features/tooltips/SkillToolTips.h"

#include <string>

#include "base/text/TextConvert.h"
#include "client/features/tooltips/SkillToolTipTexts.h"
#include "client/features/tooltips/ToolTipForms.h"

namespace {

const char* const kSkillForm = "ToolTip_Skill";

}  // namespace

void CallChargeSkillToolTip(int32_t skillNo, POINT2 position) {
  std::wstring body;
  std::wstring title;
  if (!MakeChargeSkillToolTipText(skillNo, body, title)) return;
  CallToolTipText(0, body, position, kSkillForm, 0, MB(title).c_str());
}
