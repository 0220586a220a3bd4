/*
 * Passes skill-set actions on to the skill-set port, and keeps a dropped skill's record in the
 * slot icon's custom data, from which EmptySlot removes it.
 */
#include "client/uiscript/icon/UISkillSetIcons.h"

#include "client/uiscript/IUISkillSetPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIWarnLines.h"
#include "xui/widgets/CXUI_Icon.h"

namespace UISkillSetIcons {
namespace {

constexpr int32_t kTreeSkillGroup = 102;
constexpr int32_t kPauseSkillGroup = 246;
constexpr int32_t kPetSkillGroup = 198;
constexpr int32_t kPetSkillText = 799414;

}  // namespace

void UseSkillSet(uint32_t key) {
  IUISkillSetPort* sets = FeaturePorts().skillSets;
  if (sets == nullptr || !sets->CheckUseSkillSetNo(static_cast<int32_t>(key), true)) return;
  // The check gets the whole key but the use just its low byte: key 0x0203 uses set 3.
  sets->UseSkillSet(static_cast<int32_t>(key & 0xFF));
}

void DropOnSlot(XUI::CXUI_Icon& slot, const XUI::tagIconRecord& cursor) {
  if (cursor.group == kPetSkillGroup) {
    AddWarnDataTT(kPetSkillText, 0);
    return;
  }
  if (cursor.group != kTreeSkillGroup && cursor.group != kPauseSkillGroup) return;
  // The whole record is stored, before the port is looked up, so the slot is filled even without a
  // port.
  slot.SetCustomData(&cursor, sizeof cursor);
  IUISkillSetPort* sets = FeaturePorts().skillSets;
  if (sets == nullptr) return;
  sets->SetSkillSetNextDelay(&slot, static_cast<int32_t>(cursor.key));
  sets->ChangeSaveState(true);
}

void EmptySlot(XUI::CXUI_Icon& slot) {
  // An already empty slot returns early, so the save state is not marked as changed.
  if (slot.GetCustomDataSize() == 0) return;
  slot.ClearCustomData();
  IUISkillSetPort* sets = FeaturePorts().skillSets;
  if (sets == nullptr) return;
  sets->ChangeSaveState(true);
  sets->SetSkillSetNextDelay(&slot, 0);
}

}  // namespace UISkillSetIcons
