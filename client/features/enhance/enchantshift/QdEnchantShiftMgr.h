#pragma once
// The enchant shift: the registered source and target, the rules checked
// before asking, which result slots the target can hold, the estimate of
// each outcome from the six weights, the request and the server's answer.
// Kinds 0..5 are the outcomes (+2, +1, 0, -1, -2 levels, failure), shown
// in result slot 5 - kind; 6 is no result.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "rules/items/SItemPos.h"

class QdBase_Item;
struct tagTblDefEnchantShift;
namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

class QdEnchantShiftMgr {
 public:
  static constexpr int32_t SLOT_COUNT = 6;
  static constexpr int32_t EDIT_FIRST_STEP = 1;
  static constexpr int32_t READY_STEP = 3;
  static constexpr int32_t START_STEP = 4;
  static constexpr int32_t RESTART_STEP = 7;
  static constexpr int32_t NO_RESULT = 6;
  static constexpr int32_t ANSWERED = 5;
  static constexpr int32_t RATE_UP_STEP = 3;
  static constexpr int32_t RUN_STEP = 5;
  static constexpr int32_t DONE_STEP = 6;
  enum ECode : int32_t {
    MISSING_DEF = static_cast<int32_t>(0x80004C85u),
    NOT_SHIFTABLE = static_cast<int32_t>(0x80004C86u),
    NO_COMMON_SLOT = static_cast<int32_t>(0x80004C88u),
    NO_COMMON_WEAPON = static_cast<int32_t>(0x80004C89u),
    LEVEL_GAP = static_cast<int32_t>(0x80004C8Fu),
    NO_SOURCE = static_cast<int32_t>(0x80004C90u),
    SAME_ITEM = static_cast<int32_t>(0x80004C91u),
    PLUS_TOO_LOW = static_cast<int32_t>(0x80004C92u),
    NO_FITTING_RESULT = static_cast<int32_t>(0x80004C95u),
  };
  struct SEnchantShiftSlot {
    uint32_t itemNo = 0;
    SItemPos position;
  };

  static QdEnchantShiftMgr& Instance();

  static int32_t ResultSlotToKind(int32_t iSlot);
  // The result slot of the kind: kind 5 - slot.
  static bool IsResultSlot(int32_t iSlot, int32_t iKind) { return iKind != NO_RESULT && ResultSlotToKind(iSlot) == iKind; }
  // Kinds 0 and 1 both count the registration of slot 4 (slot 5 offers
  // none).
  static int32_t ResultKindToRateUpSlot(int32_t iKind);
  // True for 0; otherwise the code's warning line when asked.
  static bool ReportCode(int32_t iCode, bool bShow);

  int32_t CheckSourcePos(const SItemPos& kPosition) const;
  int32_t CheckSourceItem(const QdBase_Item& kItem) const;
  int32_t CheckTargetPos(const SItemPos& kPosition) const;
  int32_t CheckTargetItem(const QdBase_Item& kItem, const SItemPos& kPosition) const;
  // The target can hold the level of the result slot (slot 0, the failure,
  // counts as three below the source).
  bool IsSlotReachable(int32_t iSlot, const SItemPos& kTarget) const;
  // The percent of each result slot: the chance of a level the target
  // cannot hold moves down to the next reachable one.
  void EstimatePercents(const int32_t (&aiWeights)[SLOT_COUNT], float (&afPercents)[SLOT_COUNT]) const;

  // The special rate-up item of the shift table's row for the registered
  // pair; 0 without the items' definitions or a row.
  int32_t GetSpecialRateUpItem() const;
  // Rate-up items a result slot may take, by number with their bag counts:
  // the items of use kind 49, and for slot 0 the special rate-up item too;
  // in the region of special items that item alone. A registration points
  // at a stack whose count covers every slot registered on it.
  void CollectRateUpCandidates(int32_t iSlot, std::map<int32_t, int32_t>& kOut) const;
  bool RegisterRateUp(int32_t iSlot, int32_t iItemNo, bool bApply);
  int32_t GetRateUpRemain(int32_t iItemNo) const;
  // One slot, or all six for NO_RESULT.
  void ClearRateUp(int32_t iSlot);
  // Registers every slot again; a stack that no longer covers its slots
  // loses them all.
  void RevalidateRateUps();
  // The buttons and icons of the result slots: the highest open slot (slot
  // 0 aside) offers none, and none are offered outside step 3.
  void UpdateRateUpSlots(XUI::CXUI_Wnd& kWindow) const;
  // A result slot's register or deregister button pressed: one kind of
  // rate-up item left registers at once, more open the item selector for
  // the slot.
  void PressRateUpButton(XUI::CXUI_Wnd& kButton);
  // The item the selector answered with goes on the slot it was opened for.
  void SelectRateUp(int32_t iItemNo);
  // The slot's icon shows the registered item, its deregister button
  // replaces the register button.
  static void ShowRateUp(int32_t iSlot, int32_t iItemNo);
  void SetSelectorSlot(int32_t iSlot) { m_iSelectorSlot = iSlot; }
  int32_t GetSelectorSlot() const { return m_iSelectorSlot; }

  // The window's step machine: each step redraws the window for itself and
  // may pass on to the next. Loud steps play their sounds and start the
  // window's options over.
  void SetStep(int32_t iStep, bool bQuiet);
  bool IsWorking() const { return m_iStep >= START_STEP && m_iStep <= DONE_STEP; }
  // The step while the player edits the registrations (1 to 3), else 0.
  int32_t GetEditStep() const { return m_iStep >= EDIT_FIRST_STEP && m_iStep <= READY_STEP ? m_iStep : 0; }
  // Inventory items given to the window; true when registered.
  bool DropSource(const SItemPos& kPosition);
  bool DropTarget(const SItemPos& kPosition, bool bWarn);
  void ClearSource();
  void ClearTarget();
  // Back to the first step with the registrations that still pass.
  void Restart(bool bToFirst);
  // The inventory's not-usable mark while the player edits: set on items
  // the waiting slot refuses. False while the window is closed or working;
  // open but not editing, the mark is set for any item and stands until
  // another situation decides.
  bool GetInventoryMark(const SItemPos& kPosition, bool& bMark) const;
  // The shift button: a finished shift starts over; else the player may
  // be asked about an unprotected failure (box 77) and an enchanted target
  // (box 75) before the start.
  void StartMixing();
  void Start() { SetStep(START_STEP, false); }
  void SetConfirmFailure(bool bOn) { m_bConfirmFailure = bOn; }
  // An option check box clicked: the state it is about to take is shown,
  // then the box is set back for its own click to apply (left as it is
  // while working, so that the click returns it).
  void ClickOption(XUI::CXUI_Wnd& kBox);
  // The percents, result icons, rate-up slots and arrows after the options
  // changed.
  void RefreshOptions(XUI::CXUI_Wnd& kWindow);
  // The inventory opens beside the window, and closes with it unless it
  // was open before.
  void OpenInventoryBeside();
  void CloseInventory();

  void SendRequest() const;
  void RecvAnswer(Kt::Stream& kPacket);
  // One tick of the run (step 5, "UpdateEnchantShift") at the application
  // time: the bar fills for 0.6 s, the request goes, a highlight runs over
  // the open result slots and slows down once the answer is in, and at
  // least 4.15 s after the start it stops on the answer's slot with its
  // sound and chat line. A window closed meanwhile skips the display; the
  // run and its line go on.
  void Tick(float fNow);
  // With all, the step and the phase start over too.
  void Reset(bool bAll);

  SEnchantShiftSlot& Source() { return m_kSource; }
  SEnchantShiftSlot& Target() { return m_kTarget; }
  SEnchantShiftSlot& RateUp(int32_t iSlot) { return m_akRateUp[iSlot]; }
  int32_t Step() const { return m_iStep; }
  // The step alone, without the window's display.
  void StoreStep(int32_t iStep) { m_iStep = iStep; }
  int32_t Phase() const { return m_iPhase; }
  int32_t ResultKind() const { return m_iResultKind; }
  void SetResultKind(int32_t iKind) { m_iResultKind = iKind; }
  const std::wstring& ResultText() const { return m_kResultText; }
  int32_t ResultDisplayLevel() const { return m_iResultDisplayLevel; }

 private:
  struct SRoulette {
    float start = 0.0f;
    float lastStep = 0.0f;
    float extraDelay = 0.0f;
    std::wstring highlighted;
    int32_t lastDrawn = -1;
    std::set<int32_t> closed;
  };

  void RecvShifted(Kt::Stream& kPacket);
  void Refresh(XUI::CXUI_Wnd& kWindow, int32_t iArrows);
  void UpdateTargetBackground(XUI::CXUI_Wnd& kWindow) const;
  void UpdateMaterials(XUI::CXUI_Wnd& kWindow);
  void UpdatePercents(XUI::CXUI_Wnd& kWindow);
  void UpdateResultIcons(XUI::CXUI_Wnd& kWindow) const;
  void UpdateArrows(XUI::CXUI_Wnd& kWindow, int32_t iStep) const;
  void SetDefaultOptions(XUI::CXUI_Wnd& kWindow) const;
  void StepToFirst(XUI::CXUI_Wnd& kWindow, bool bQuiet);
  void StepToSecond(XUI::CXUI_Wnd& kWindow, bool bQuiet);
  void StepToReady(XUI::CXUI_Wnd& kWindow, bool bQuiet);
  void StepToStart();
  bool FindShiftRow(tagTblDefEnchantShift& kRow) const;
  // The register button's part: true when the slot holds the item now.
  bool RegisterPressed(int32_t iSlot, int32_t iShown);
  bool IsFailureUnprotected() const;
  bool IsTargetEnchanted() const;
  void StartRun(float fNow, XUI::CXUI_Wnd* pkWindow);
  // The answer is in: false when it carried an error and the run ends.
  bool SlowDown(float fNow);
  void StepRoulette(XUI::CXUI_Wnd& kWindow, float fNow);
  void ShowResult(XUI::CXUI_Wnd* pkWindow);
  // The answer's kind bent onto an open result slot of the open window.
  void BendResultKind();

  int32_t m_iStep = 0;
  int32_t m_iPhase = 0;
  SEnchantShiftSlot m_kSource;
  SEnchantShiftSlot m_kTarget;
  SEnchantShiftSlot m_akRateUp[SLOT_COUNT];
  bool m_bInventoryWasOpen = false;
  int32_t m_iResultKind = NO_RESULT;
  std::wstring m_kResultText;
  int32_t m_iResultDisplayLevel = 0;
  bool m_bMaterialsOk = false;
  bool m_bMoneyOk = false;
  bool m_bConfirmFailure = false;
  int32_t m_iPreviousStep = 0;
  SRoulette m_kRoulette;
  int32_t m_iSelectorSlot = NO_RESULT;
};

// The target as the shift would leave it: its record with the source's
// soul fields and base options where asked; false when an item or the
// target's definition is missing.
bool SimulateEnchantShift(const SItemPos& kSource, const SItemPos& kTarget, QdBase_Item& kOut, bool bSoul, bool bBase);
// The window's empty state: no materials, no results, no rate-ups, the
// options cleared unless kept, the shift button disabled.
void ResetShiftWindow(XUI::CXUI_Wnd* pkWindow, bool bKeepOptions);
// "+<level> <name>", the name alone at level 0; false without a name.
bool MakeShiftItemName(int32_t iItemNo, int32_t iPlusLevel, std::wstring& kOut);
