#pragma once
// The skill set window "SFRM_SKILLSET": one list item per row of the
// skill-set table, open or locked by the open rules, each slot's delay and
// skill kept in the custom data of its controls (they are the window's only
// state), and the save of every filled set to the actor, the learned-skill
// record and the server (packet 181).
#include <cstdint>
#include <vector>

class CUnit;
struct SSkillSet;
namespace XUI {
class CXUI_Wnd;
}

// A slot after this skill waits at least three tenths of a second.
constexpr int32_t kSkillSetPauseSkill = 100001001;
constexpr int32_t kSkillSetSlots = 10;
constexpr uint16_t PT_C_M_REQ_SAVE_SKILLSET = 181;

// The icon of the set's table row; false without the row.
bool SkillSetIconNo(int32_t iSetNo, int32_t& iIconNo);
// The numbers of the sets open to the unit, appended in the order they open.
void GetOpenSkillSetList(const CUnit& kUnit, std::vector<int32_t>& kOpen);
void SkillSetInit(XUI::CXUI_Wnd* pkWindow);
void SkillSetClose();
void SkillSetSave();
void ChangeSaveState(bool bChanged);
// A delay as a set keeps it: clamped to 0..255, not cut to its low byte.
uint8_t SkillSetDelayByte(int32_t iDelay);
bool IsSkillSetSaveEnabled();
// Fills the slot frames of one list item; a locked set shows no skills.
void UpdateSkillSetSlots(const SSkillSet* pkRecord, XUI::CXUI_Wnd* pkItem, int32_t iSetNo, bool bLocked,
                         int32_t iSlotCount);
// After the icon layer placed a skill into a set slot (or emptied it, with
// 0): the next slot's minimum delay.
void SetSkillSetNextDelay(XUI::CXUI_Wnd* pkSlotIcon, int32_t iSkillNo);
