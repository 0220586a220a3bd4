/*
 * Draws the party option window from the party's name and option, or from defaults when the player
 * has no party. RefreshPartyTitleWnd reads both into one view, fills the two edit fields, ticks
 * the choice and content buttons, and then has the script set its continent, attribute, area and
 * level pickers. SetPartyOptionArea looks up an area of a continent by number and passes it to the
 * script; the refresh uses it when the party has no area of its own.
 */
#include "client/features/community/PartyOptionWindow.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "client/features/community/GuildWindows.h"
#include "client/features/community/IPartyWindowSource.h"
#include "client/script/ScriptCall.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

// The content kinds' buttons by attribute; 0 and 1 are both the field.
const wchar_t* const kContentButtons[] = {L"BTN_FIELD", L"BTN_FIELD", L"BTN_MISSION", L"BTN_INDUN", L"BTN_HIDDEN",
                                          L"BTN_CHAOS"};
constexpr int32_t kDefaultAttribute = 1;
constexpr int32_t kDefaultContinent = 1;

// A snapshot taken once per refresh, so that the drawing steps work from the same values. The
// defaults stand for a player outside a party.
struct SOptionView {
  bool bInParty = false;
  std::wstring kName;
  SPartyOption kOption;
};

SOptionView ReadOption() {
  SOptionView kView;
  const IPartyWindowSource* pkSource = IPartyWindowSource::Installed();
  // With no source the view keeps bInParty false, and the window is drawn with its default
  // choices.
  if (pkSource == nullptr) return kView;
  kView.bInParty = pkSource->PartyGuid().IsNotNull();
  kView.kName = pkSource->PartyName();
  kView.kOption = pkSource->Option();
  return kView;
}

bool SetEdit(XUI::CXUI_Wnd& kWindow, const wchar_t* pcId, const std::wstring& kText) {
  auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(kWindow.GetControl(pcId));
  // False tells the caller that the window lacks this edit field, which ends the refresh.
  if (pkEdit == nullptr) return false;
  // The field gives up focus before its text is replaced.
  pkEdit->VLoseFocus(false);
  pkEdit->VSetText(kText);
  return true;
}

void Tick(XUI::CXUI_Wnd& kFrame, const wchar_t* pcId, bool bTicked) {
  if (auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(kFrame.GetControl(pcId))) pkCheck->SetCheckState(bTicked);
}

// Each pair shows one choice: listed in public or not, items shared or not.
void TickChoices(XUI::CXUI_Wnd& kFrame, const SOptionView& kView) {
  // Outside a party both answers are true, so a new party starts as publicly listed with shared
  // items. Inside one, the option must equal the constant exactly; any other value ticks the
  // opposite button.
  const bool bPublic =
      !kView.bInParty || kView.kOption.GetPublicTitle() == PartyOptionWindow::kPublicTitleOption;
  const bool bShared = !kView.bInParty || kView.kOption.GetItem() == PartyOptionWindow::kItemShareOption;
  Tick(kFrame, L"CHK_OPTION4", bPublic);
  Tick(kFrame, L"CHK_OPTION5", !bPublic);
  Tick(kFrame, L"CHK_OPTION2", bShared);
  Tick(kFrame, L"CHK_OPTION1", !bShared);
}

void TickContent(XUI::CXUI_Wnd& kFrame, int32_t iAttribute) {
  // Clearing comes first as a separate pass because attributes 0 and 1 share BTN_FIELD. Ticking
  // and clearing in one loop would, for attribute 0, tick the button and clear it again at index
  // 1.
  for (const wchar_t* pcId : kContentButtons) Tick(kFrame, pcId, false);
  // An attribute outside the table, such as 6 or -1, leaves every content button clear.
  if (iAttribute >= 0 && iAttribute < static_cast<int32_t>(std::size(kContentButtons))) {
    Tick(kFrame, kContentButtons[iAttribute], true);
  }
}

void CallPickers(XUI::CXUI_Wnd& kFrame, const SOptionView& kView, int32_t iAttribute) {
  const int32_t iContinent = kView.bInParty ? kView.kOption.Continent : kDefaultContinent;
  // Each picker is told its choice only when its control exists in this frame, while the attribute
  // below is passed on regardless.
  if (kFrame.GetControl(L"SFRM_BG_INPUT_CONTINENT") != nullptr) CallScript("OnSelectParty_Continent", iContinent);
  CallScript("SetPartyAttribute", iAttribute);
  if (kFrame.GetControl(L"SFRM_BG_INPUT_AREA") != nullptr) {
    // Area numbers count from 1. With 0, or without a party, the area is looked up from the
    // attribute instead: attribute 2 takes the continent's area whose number is 2.
    if (kView.bInParty && kView.kOption.Area >= 1) {
      CallScript("OnSelectParty_Area", kView.kOption.Area);
    } else {
      PartyOptionWindow::SetPartyOptionArea(iAttribute, iContinent, false);
    }
  }
  if (kFrame.GetControl(L"SFRM_BG_INPUT_LEVEL") != nullptr) CallScript("OnSelectParty_Level", kView.kOption.Level);
}

}  // namespace

int32_t PartyOptionWindow::SetPartyOptionArea(int32_t number, int32_t continent, bool firstIfZero) {
  const IPartyWindowSource* pkSource = IPartyWindowSource::Installed();
  if (pkSource == nullptr) return 0;
  const std::vector<std::pair<int32_t, int32_t>> kAreas = pkSource->ContinentAreas(continent);
  for (const auto& kArea : kAreas) {
    // Skips areas with another number, unless number 0 may stand for the first one. With pairs (1,
    // 10) and (2, 11), number 2 chooses 11, and number 0 chooses 10 if firstIfZero is set and
    // nothing otherwise.
    if (kArea.first != number && !(firstIfZero && number == 0)) continue;
    CallScript("OnSelectParty_Area", kArea.second);
    return kArea.second;
  }
  return 0;
}

void PartyOptionWindow::RefreshPartyTitleWnd() {
  XUI::CXUI_Wnd* pkWindow = GuildWindows::Active(L"SFRM_PARTY_OPTION");
  if (pkWindow == nullptr) return;
  // Edit focus is released before any field is rewritten.
  if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) pkManager->ReleaseEditFocus();
  const SOptionView kView = ReadOption();
  // Both edit fields and the item frame must be there; the first one missing stops the refresh
  // before the choices and the script's pickers are touched.
  if (!SetEdit(*pkWindow, L"EDT_CHARNAME_2", kView.bInParty ? kView.kOption.Title : std::wstring())) return;
  if (!SetEdit(*pkWindow, L"EDT_CHARNAME_1", kView.bInParty ? kView.kName : std::wstring())) return;
  XUI::CXUI_Wnd* pkFrame = pkWindow->GetControl(L"FRM_ITEM");
  if (pkFrame == nullptr) return;
  TickChoices(*pkFrame, kView);
  const int32_t iAttribute = kView.bInParty ? kView.kOption.Attribute : kDefaultAttribute;
  TickContent(*pkFrame, iAttribute);
  CallPickers(*pkFrame, kView, iAttribute);
}
