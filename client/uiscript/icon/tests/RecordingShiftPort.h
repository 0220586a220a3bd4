/*
 * Gives prepared answers for the enhancement windows and keeps a log of what was dropped on them.
 * Drops go through Take, which writes the line and returns accepts, while the questions are
 * answered from fields the test sets beforehand. Nothing here changes those fields: waitsForSource
 * stays true after a source was dropped, so a test that needs another answer must change it
 * itself.
 */
#pragma once
// The enhancement windows as the icon layer's tests see them: each call a
// line ("source 2/5", "warned target 2/5", "clear target", "style 2",
// "soul 500 1/4"), a
// drop taken when the port accepts.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/uiscript/IUIEnhancementPort.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

namespace icontest {

class RecordingShiftPort : public IUIEnhancementPort {
 public:
  bool UseInsuranceItem() override { return true; }
  bool IsEndSoulTransProgress() override { return false; }
  void StartSoulTransProgress(float) override {}
  void InsertSoulTransItem(const SItemPos& position, const QdBase_Item& item) override {
    Take("soul " + std::to_string(item.ItemNo()), position);
  }
  bool SoulTransDimsItem(const QdBase_Item&, bool&) override { return false; }
  bool EnchantShiftMarksItem(const SItemPos&, bool&) override { return false; }
  void SetEnchantShiftState(int32_t, int32_t) override {}
  void SetEnchantShiftFlag(int32_t) override {}
  bool ExchangeFormMarksItem(int32_t, bool&) override { return false; }
  bool IsAntiqueMaterial(int32_t, int32_t) override { return false; }
  // Tells three cases apart. No row for the store kind and material gives false and leaves unit
  // and given as they were; a row without the target gives true with its unit and an empty given;
  // a row with the target gives both. With row {1, 500} holding unit 10 and target 700 at 3,
  // asking for 700 yields 10 and 3, asking for 701 yields 10 and nothing.
  bool AntiqueRate(int32_t storeKind, int32_t materialNo, int32_t targetNo, int32_t& unit,
                   std::optional<int64_t>& given) override {
    const auto row = antiqueRows.find({storeKind, materialNo});
    if (row == antiqueRows.end()) return false;
    unit = row->second.unit;
    const auto target = row->second.targets.find(targetNo);
    given = target != row->second.targets.end() ? std::optional<int64_t>(target->second) : std::nullopt;
    return true;
  }
  void ClickChangeAntiqueButton(XUI::CXUI_Wnd*) override {}
  std::optional<bool> PlaceTradeMaterial(const SItemPos& position, const QdBase_Item& item) override {
    // A closed window is neither a taken nor a refused drop: the answer is empty and no line is
    // written.
    if (!tradeWindowOpen) return std::nullopt;
    return Take("trade " + std::to_string(item.ItemNo()), position);
  }
  void ClickChangeItemButton(XUI::CXUI_Wnd*, int32_t) override {}
  bool WaitsForEnchantShiftSource() override { return waitsForSource; }
  bool DropEnchantShiftSource(const SItemPos& position) override { return Take("source", position); }
  bool DropEnchantShiftTarget(const SItemPos& position, bool warn) override {
    return Take(warn ? "warned target" : "target", position);
  }
  // rateUpItem starts at 0, so until a test sets it, item number 0 is the one that matches.
  bool IsEnchantShiftRateUpItem(int32_t itemNo) override { return itemNo == rateUpItem; }
  void ChooseEnchantShiftRateUp(int32_t itemNo) override { calls.push_back("rate-up " + std::to_string(itemNo)); }
  void ClearEnchantShiftSlot(bool target) override { calls.push_back(target ? "clear target" : "clear source"); }
  void OpenStyleEditWindow(int32_t kind) override { calls.push_back("style " + std::to_string(kind)); }
  void CallRediceItemUI() override { calls.push_back("redice"); }
  void RegRediceItem(const SItemPos& position) override { Take("redice item", position); }
  bool RegPetUpgradeItem(const SItemPos& position) override {
    // Take's answer is not passed on: the call reports true even while accepts is false.
    Take("pet upgrade item", position);
    return true;
  }

  bool Take(const std::string& what, const SItemPos& position) {
    calls.push_back(what + " " + std::to_string(position.x) + "/" + std::to_string(position.y));
    return accepts;
  }

  int32_t rateUpItem = 0;
  bool waitsForSource = true;
  bool accepts = true;
  bool tradeWindowOpen = false;
  std::vector<std::string> calls;
  // The antique rows by (store kind, material): the unit and the targets.
  struct AntiqueRow {
    int32_t unit = 0;
    std::map<int32_t, int64_t> targets;
  };
  std::map<std::pair<int32_t, int32_t>, AntiqueRow> antiqueRows;
};

}  // namespace icontest
