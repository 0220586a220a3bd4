/*
 * Logs the commands, use checks and tool tips sent to the skill sets and answers the look-ups from
 * maps the test fills. The look-ups write no line, so calls is not disturbed by how often the icon
 * layer reads a set. A look-up that finds nothing returns false and leaves its output arguments
 * alone, except the state, which falls back to 0.
 */
#pragma once
// The skill sets as the icon layer's tests see them: each call written as a
// line; sets up to usableUpTo pass the use check; set icons and tree skills
// come from the maps.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/uiscript/IUISkillSetPort.h"

namespace icontest {

class RecordingSkillSetPort : public IUISkillSetPort {
 public:
  void SetSkillSetNextDelay(XUI::CXUI_Wnd* slotIcon, int32_t skillNo) override {
    // A null icon is written out, as in "delay null 8810", so a test can tell it from a call that
    // found its slot.
    calls.push_back((slotIcon != nullptr ? "delay " : "delay null ") + std::to_string(skillNo));
  }
  void ChangeSaveState(bool changed) override { calls.push_back(changed ? "changed" : "saved"); }
  bool CheckUseSkillSetNo(int32_t setNo, bool all) override {
    calls.push_back("check " + std::to_string(setNo) + (all ? " all" : " any"));
    // The limit counts itself: with usableUpTo 3, set 3 passes and set 4 does not. all changes the
    // line but not the answer, and the starting limit is the largest int32_t, which lets every set
    // pass.
    return setNo <= usableUpTo;
  }
  void UseSkillSet(int32_t setNo) override { calls.push_back("use " + std::to_string(setNo)); }
  void ShowSkillSetToolTip(int32_t setNo) override { calls.push_back("tip " + std::to_string(setNo)); }
  void ShowBasicSkillSetToolTip(int32_t setNo) override { calls.push_back("basic tip " + std::to_string(setNo)); }
  bool SkillSetIconNo(int32_t setNo, int32_t& iconNo) override {
    const auto found = setIcons.find(setNo);
    if (found == setIcons.end()) return false;
    iconNo = found->second;
    return true;
  }
  bool TreeSkillIcon(int32_t skillNo, int32_t& resourceNo, bool& learned) override {
    const auto found = treeSkills.find(skillNo);
    if (found == treeSkills.end()) return false;
    resourceNo = found->second.first;
    learned = found->second.second;
    return true;
  }

  bool SkillSetSkills(int32_t setNo, std::array<int32_t, 10>& skills) override {
    const auto found = setSkills.find(setNo);
    if (found == setSkills.end()) return false;
    skills = found->second;
    return true;
  }

  int32_t SkillSetState(int32_t setNo) override {
    const auto found = setStates.find(setNo);
    return found != setStates.end() ? found->second : 0;
  }

  std::vector<std::string> calls;
  std::map<int32_t, int32_t> setStates;
  int32_t usableUpTo = 0x7FFFFFFF;
  std::map<int32_t, int32_t> setIcons;
  std::map<int32_t, std::pair<int32_t, bool>> treeSkills;  // icon, learned
  std::map<int32_t, std::array<int32_t, 10>> setSkills;
};

}  // namespace icontest
