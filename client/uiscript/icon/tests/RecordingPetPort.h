/*
 * Writes down what the icon layer asks of the pet windows, in the order of the calls, and gives
 * back the answer the test has set. A request is written before it is answered, so a refused drop
 * leaves its line in calls just like an accepted one.
 */
#pragma once
// The pet windows as the icon layer's tests see them: each call written as
// a line "care 2/6 1", "pet 1/4 SFRM_USE_PET_FEED" or "caption 23 filled";
// it refuses while accepts is false.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/uiscript/IUIPetPort.h"
#include "rules/items/SItemPos.h"
#include "xui/base/CXUI_Wnd.h"

namespace icontest {

class RecordingPetPort : public IUIPetPort {
 public:
  bool UseCareItem(const SItemPos& position, int32_t slot) override {
    calls.push_back("care " + Text(position) + " " + std::to_string(slot));
    return accepts;
  }
  void FeedChosenCareItem(const SItemPos& position, int32_t slot) override {
    calls.push_back("feed " + Text(position) + " " + std::to_string(slot));
  }
  bool DropPetItem(const SItemPos& position, XUI::CXUI_Wnd* window) override {
    // A drop without a window is written as "pet 1/4 none", which keeps the null from being
    // dereferenced.
    calls.push_back("pet " + Text(position) + " " + (window != nullptr ? MB(window->ID()) : std::string("none")));
    return accepts;
  }
  bool SetPetExpSourceItem(const SItemPos& position, int32_t slot) override {
    calls.push_back("exp source " + Text(position) + " " + std::to_string(slot));
    return accepts;
  }

  void DrawPetCostumeSlotLabel(bool filled, int32_t slot) override {
    calls.push_back("caption " + std::to_string(slot) + (filled ? " filled" : " empty"));
  }

  // Answers from the set alone and writes no line; accepts has no part in it, and with an empty
  // set no skill is usable.
  bool IsPetSkillUsable(int32_t skillNo) override { return usableSkills.count(skillNo) != 0; }

  std::vector<std::string> calls;
  bool accepts = true;
  std::set<int32_t> usableSkills;

 private:
  static std::string Text(const SItemPos& position) { return std::to_string(position.x) + "/" + std::to_string(position.y); }
};

}  // namespace icontest
