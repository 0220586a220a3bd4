#pragma once
// What the mission entry windows share: their IDs, the lookups of their
// fields and cards, the boss picture and the quest hint texts.
#include <cstdint>
#include <string>

namespace XUI {
class CXUI_Wnd;
}
class QdMyQuest;

namespace MissionEntry {

constexpr const wchar_t* kScenarioWindow = L"FRM_CREATE_SCENARIO_ITEM";
constexpr const wchar_t* kEventWindow = L"FRM_CREATE_EVENT_ITEM";
constexpr const wchar_t* kScenarioField = L"FRM_CREATE_FIELD_SCENARIO";
constexpr const wchar_t* kDefenceField = L"FRM_CREATE_FIELD_DEFENCE";
constexpr const wchar_t* kCardField = L"FRM_CREATE_FIELD";
// Text 799381 follows a quest's title once it is done; the defence card's
// text for both defence modes or for the sixth alone.
constexpr int32_t kQuestDoneText = 799381;
constexpr int32_t kBothModesText = 401171;
constexpr int32_t kSixthModeText = 400956;
constexpr uint32_t kDoneColour = 0xFF42FF00;
constexpr uint32_t kOpenColour = 0xFFFFFFFF;
constexpr uint32_t kMissingColour = 0xFFFF0000;

// The four backgrounds of the scenario field: the level cards' item line,
// the automatic level's and its text, and the one shown where the arcade
// is not offered.
struct SScenarioBackgrounds {
  XUI::CXUI_Wnd* pkItem = nullptr;
  XUI::CXUI_Wnd* pkAutoItem = nullptr;
  XUI::CXUI_Wnd* pkAutoText = nullptr;
  XUI::CXUI_Wnd* pkNoArcade = nullptr;
};
// False unless the field holds all four.
bool FindBackgrounds(XUI::CXUI_Wnd& kScenarioField, SScenarioBackgrounds& kOut);

// The window, made when it is not open; null without the window library or
// a layout for it.
XUI::CXUI_Wnd* ActivateWindow(const wchar_t* pcId);
// The open window; null when it is not.
XUI::CXUI_Wnd* ActiveWindow(const wchar_t* pcId);
// The control of the parent; null for a null parent.
XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId);
// "FRM_CARD" and the number.
XUI::CXUI_Wnd* Card(XUI::CXUI_Wnd* pkField, int32_t iCard);
// Nothing for a null control.
void Show(XUI::CXUI_Wnd* pkControl, bool bShown);
void SetText(XUI::CXUI_Wnd* pkControl, const std::wstring& kText);
void SetInt(XUI::CXUI_Wnd& kControl, int32_t iValue);
// The window's card field, or the card field opened as a window of its
// own when the window has none; shown with the entry key and the player's
// progress in percent.
XUI::CXUI_Wnd* ShowCardField(XUI::CXUI_Wnd& kWindow, int32_t iEntryKey, uint8_t byProgress);
// The mission's boss picture in the scenario field, hidden when the
// mission has none.
void ShowBossPicture(XUI::CXUI_Wnd& kScenarioField, int32_t iMissionNo);
// The quest's title and level, false for a quest without its information.
bool QuestTitle(int32_t iQuestNo, std::wstring& kTitle, int32_t& iLevel);
// "(", text 224, "." and the quest's level, ")".
std::wstring QuestLevelSuffix(int32_t iLevel);
// "(" and the quest number ")" while the client shows numbers.
std::wstring QuestNumberSuffix(int32_t iQuestNo);

}  // namespace MissionEntry
