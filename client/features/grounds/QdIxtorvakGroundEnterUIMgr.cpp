/*
 * Reads the Ixtorvak grounds from XML, fills the entry window for one of them and decides whether
 * the player may enter a mode. ParseXml fills the ground table, and CallUI picks a ground by key
 * and remembers it with its text before drawing the window. The later entry check uses that
 * remembered key, so CallUI has to come first. Modes are numbered 0 to 2 throughout, and that
 * number indexes the mode records, the buttons and the item slots alike.
 */
#include "client/features/grounds/QdIxtorvakGroundEnterUIMgr.h"

#include <tinyxml.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/grounds/EntryDocument.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/party/tagPartyMember.h"
#include "rules/skills/TextFunctions.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Image.h"

// Named, not anonymous: the library is compiled in batches beside the
// super ground's helpers of the same names.
namespace ixtorvak {

constexpr const char* kRootName = "IXTORVAK_GROUND_ENTER_SETTING";
constexpr const wchar_t* kEnterWnd = L"FRM_ENTER_IXTORVAK_GROUND";
// Items per class list and slots per mode: ITEM_1 to ITEM_9 in the document land in slots 0 to 8.
constexpr int32_t kModeItems = 9;
constexpr int32_t kLevelText = 224;
constexpr int32_t kNotMasterText = 2;
constexpr int32_t kOwnLevelText = 200106;
constexpr int32_t kMemberLevelText = 799938;
constexpr int32_t kNoEntryItemText = 310009;
constexpr int32_t kEntryItemKind = 222;
constexpr uint16_t kAbilEntryItemUse = 5020;
// Indexed by mode, so the order has to match MODE_1, MODE_2 and MODE_3; the slot names below
// follow the same order.
constexpr const wchar_t* const kModeButtons[] = {L"BTN_NORMAL", L"BTN_RARE", L"BTN_HERO"};
constexpr const wchar_t* const kModeSlots[] = {L"FRM_ITEM_NORMAL", L"FRM_ITEM_RARE", L"FRM_ITEM_HERO"};

bool Named(const TiXmlElement* pkElement, const char* pcName) { return std::strcmp(pkElement->Value(), pcName) == 0; }

int32_t IntOf(const TiXmlElement* pkElement, const char* pcName) { return SafeAtoi(pkElement->Attribute(pcName)); }

// All nine values in order, zeros too; a second default appends behind.
void ReadClassItem(const TiXmlElement* pkElement, SEntryClassItem& kOut) {
  kOut.iClassNo = IntOf(pkElement, "CLASS_NO");
  for (int32_t i = 1; i <= kModeItems; ++i) kOut.kItems.push_back(IntOf(pkElement, ("ITEM_" + std::to_string(i)).c_str()));
}

bool ReadMode(const TiXmlElement* pkElement, SIxtorvakGroundMode& kMode) {
  kMode.iTitleNo = IntOf(pkElement, "TITLE_NO");
  kMode.iMinLevel = IntOf(pkElement, "MIN_LEVEL");
  kMode.iMaxLevel = IntOf(pkElement, "MAX_LEVEL");
  const char* pcImage = pkElement->Attribute("BTN_IMG");
  // A missing BTN_IMG becomes an empty string, since a std::wstring-style conversion needs text to
  // work on.
  kMode.kButtonImage = UNI(pcImage != nullptr ? pcImage : "");
  return entrydocument::ReadClassItems(pkElement, kMode.kClassItems, kMode.kDefaultItem, &ReadClassItem);
}

// ReadGround indexes akModes with the number ReadModes hands it and does no bounds check, so the
// two counts must agree.
static_assert(SIxtorvakGround::kModeCount == entrydocument::kModeCount, "the document's modes fill the ground's");

bool ReadGround(const TiXmlElement* pkElement, SIxtorvakGround& kGround) {
  kGround.iTitleNo = IntOf(pkElement, "TITLE_NO");
  kGround.iContentNo = IntOf(pkElement, "CONTENT_NO");
  kGround.iGroundKey = IntOf(pkElement, "GROUND_KEY");
  return entrydocument::ReadModes(
      pkElement, [&kGround](const TiXmlElement* pkMode, size_t uiMode) { return ReadMode(pkMode, kGround.akModes[uiMode]); });
}

// Both bounds are inclusive, and a maximum of 0 means no upper limit: with 50 and 60, level 60
// fits and 61 does not; with 50 and 0, every level from 50 up fits.
bool InRange(const SIxtorvakGroundMode& kMode, int32_t iLevel) {
  return iLevel >= kMode.iMinLevel && (kMode.iMaxLevel == 0 || iLevel <= kMode.iMaxLevel);
}

void SetChildText(XUI::CXUI_Wnd* pkWnd, const wchar_t* pcId, int32_t iTextNo) {
  if (XUI::CXUI_Wnd* pkChild = pkWnd->GetControl(pcId)) pkChild->VSetText(TTW(iTextNo));
}

void SetLevelCell(XUI::CXUI_Wnd& kLevel, int32_t iIndex) {
  // Changes only the cell index in a copy of the UV data, so the other values go back as they
  // were.
  XUI::SUVInfo kCells = kLevel.UVInfo();
  kCells.Index = iIndex;
  kLevel.SetUVInfo(kCells);
  kLevel.SetInvalidate(true);
}

// Enables everything first and disables it again when the level is out of range, because an open
// window is reused and may still show the state of another ground.
void SetModeButton(XUI::CXUI_Wnd& kButton, int32_t iLevel, const SIxtorvakGroundMode& kMode) {
  kButton.SetEnable(true);
  SetChildText(&kButton, L"FRM_TITLE", kMode.iTitleNo);
  XUI::CXUI_Wnd* pkLevel = kButton.GetControl(L"FRM_LV");
  if (pkLevel == nullptr) return;
  std::wstring kRange = TTW(kLevelText) + L"." + std::to_wstring(kMode.iMinLevel) + L" ~ ";
  // Without a maximum the text ends after the tilde: levels 55 and 0 give the level word, ".55 ~ "
  // and nothing more.
  if (kMode.iMaxLevel != 0) kRange += TTW(kLevelText) + L"." + std::to_wstring(kMode.iMaxLevel);
  pkLevel->VSetText(kRange);
  SetLevelCell(*pkLevel, 2);
  pkLevel->SetEnable(true);
  if (InRange(kMode, iLevel)) return;
  SetLevelCell(*pkLevel, 1);
  pkLevel->SetEnable(false);
  kButton.SetEnable(false);
}

void ShowSlotItem(XUI::CXUI_Wnd& kSlot, int32_t iItemNo) {
  if (iItemNo == 0) {
    kSlot.VVisible(false);
    return;
  }
  kSlot.VVisible(true);
  XUI::CXUI_Wnd* pkIcon = kSlot.GetControl(L"IMG_ICON");
  if (pkIcon == nullptr) return;
  if (auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(pkIcon)) UIItemUseGlobals::SetItemIconImage(*pkImage, iItemNo, 1.0f);
  // The icon carries its item number as custom data, set even when the control is not an image.
  pkIcon->SetCustomData(&iItemNo, sizeof iItemNo);
}

// The items of the player's class (the last matching list wins), else the
// default list.
void SetModeItems(XUI::CXUI_Wnd& kWnd, int32_t iClass, size_t uiMode, const SIxtorvakGroundMode& kMode) {
  // Starts from the default list, which stays in use when no class entry matches.
  const SEntryClassItem* pkItems = &kMode.kDefaultItem;
  for (const SEntryClassItem& kItem : kMode.kClassItems) {
    if (kItem.iClassNo == iClass) pkItems = &kItem;
  }
  for (int32_t i = 0; i < kModeItems; ++i) {
    // The control name is the mode's prefix plus the slot number, such as FRM_ITEM_RARE4 for mode
    // 1 and slot 4.
    XUI::CXUI_Wnd* pkSlot = kWnd.GetControl(kModeSlots[uiMode] + std::to_wstring(i));
    if (pkSlot == nullptr) continue;
    const size_t uiAt = static_cast<size_t>(i);
    // A slot beyond the end of the list gets item 0, which hides it, so an empty list hides all
    // nine slots.
    ShowSlotItem(*pkSlot, uiAt < pkItems->kItems.size() ? pkItems->kItems[uiAt] : 0);
  }
}

// An item counts only if it is of the entry kind and its definition has a non-zero entry ability.
// A non-zero result from the category query is taken as having no entry item.
bool HasEntryItem(const QdInventory& kInven) {
  std::map<int32_t, int32_t> kItems;
  if (kInven.GetItemsByCategory(kEntryItemKind, kItems, false) != 0) return false;
  for (const auto& [iItemNo, iCount] : kItems) {
    const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
    if (pkDef != nullptr && pkDef->GetAbil(kAbilEntryItemUse) != 0) return true;
  }
  return false;
}

// Shows the warning and returns false, so a check can refuse and explain in one return statement.
bool Refuse(int32_t iTextNo) {
  AddWarnDataTT(iTextNo, false);
  return false;
}

}  // namespace ixtorvak

QdIxtorvakGroundEnterUIMgr& QdIxtorvakGroundEnterUIMgr::Instance() {
  static QdIxtorvakGroundEnterUIMgr s_kInstance;
  return s_kInstance;
}

// Forgets the chosen ground and text as well as the table, so after a reload no level fits a mode
// until CallUI picks a ground again.
void QdIxtorvakGroundEnterUIMgr::Clear() {
  m_iGroundKey = 0;
  m_kText.clear();
  m_kGrounds.clear();
}

bool QdIxtorvakGroundEnterUIMgr::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  const TiXmlElement* pkRoot = pkNode != nullptr ? pkNode->ToElement() : nullptr;
  // A null node or another root element is rejected before the table is touched.
  if (pkRoot == nullptr || !ixtorvak::Named(pkRoot, ixtorvak::kRootName)) return false;
  bool bRead = true;
  for (const TiXmlElement* pkChild = pkRoot->FirstChildElement("IXTORVAK_GROUND"); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement()) {
    SIxtorvakGround kGround;
    bRead = ixtorvak::ReadGround(pkChild, kGround) && bRead;
    // A ground is stored even when part of it read false; the result only reports that something
    // was wrong.
    m_kGrounds.emplace(kGround.iGroundKey, std::move(kGround));
  }
  return bRead;
}

// An unknown key changes nothing, neither the remembered ground nor the window. A null text keeps
// the text of the call before.
void QdIxtorvakGroundEnterUIMgr::CallUI(int32_t iGroundKey, const char* pcText) {
  const auto kFound = m_kGrounds.find(iGroundKey);
  if (kFound == m_kGrounds.end()) return;
  m_iGroundKey = iGroundKey;
  if (pcText != nullptr) m_kText = UNI(pcText);
  ShowEnterWindow(kFound->second);
}

void QdIxtorvakGroundEnterUIMgr::ShowEnterWindow(const SIxtorvakGround& kGround) const {
  XUI::CXUI_Manager* pkWindows = XUI::Globals().manager;
  if (pkWindows == nullptr) return;
  // Reuses a window that is already open, so a second call refills it instead of activating
  // another.
  XUI::CXUI_Wnd* pkWnd = pkWindows->FindOpen(ixtorvak::kEnterWnd);
  if (pkWnd == nullptr) pkWnd = pkWindows->Activate(ixtorvak::kEnterWnd, false, std::wstring());
  if (pkWnd == nullptr) return;
  ixtorvak::SetChildText(pkWnd, L"FRM_TITLE", kGround.iTitleNo);
  ixtorvak::SetChildText(pkWnd, L"FRM_IXTORVAKUI_CONTENT", kGround.iContentNo);
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  // Without a player, level and class count as 0, so a mode with a minimum above 0 shows as
  // closed.
  const int32_t iLevel = pkPlayer != nullptr ? pkPlayer->GetAbil(1) : 0;
  const int32_t iClass = pkPlayer != nullptr ? pkPlayer->GetAbil(2) : 0;
  for (size_t i = 0; i < SIxtorvakGround::kModeCount; ++i) {
    if (XUI::CXUI_Wnd* pkButton = pkWnd->GetControl(ixtorvak::kModeButtons[i])) {
      ixtorvak::SetModeButton(*pkButton, iLevel, kGround.akModes[i]);
    }
    ixtorvak::SetModeItems(*pkWnd, iClass, i, kGround.akModes[i]);
  }
}

bool QdIxtorvakGroundEnterUIMgr::IsLevelInMode(int32_t iLevel, int32_t iMode) const {
  const auto kFound = m_kGrounds.find(m_iGroundKey);
  // The mode comes from a script, so its range is checked before it is used as an index: -1 and 3
  // both give false.
  if (kFound == m_kGrounds.end() || iMode < 0 || static_cast<size_t>(iMode) >= SIxtorvakGround::kModeCount) return false;
  return ixtorvak::InRange(kFound->second.akModes[static_cast<size_t>(iMode)], iLevel);
}

// Checks in order: the player exists, leads the party if in one, has a fitting level, every listed
// party member has one too, and the player carries an entry item. The first failure decides which
// warning is shown. A missing player or inventory refuses silently.
bool CanEnterIxtorvakMode(int32_t iMode) {
  CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  if (pkPlayer == nullptr) return false;
  const QdIxtorvakGroundEnterUIMgr& kGrounds = QdIxtorvakGroundEnterUIMgr::Instance();
  if (!pkPlayer->GetPartyGuid().IsNull()) {
    QdClientPartyMgr& kParty = QdClientPartyMgr::Instance();
    if (kParty.GetMasterGuid() != pkPlayer->GetID()) return ixtorvak::Refuse(ixtorvak::kNotMasterText);
    if (!kGrounds.IsLevelInMode(pkPlayer->GetAbil(1), iMode)) return ixtorvak::Refuse(ixtorvak::kOwnLevelText);
    for (const tagPartyMember& kMember : kParty.GetMemberList()) {
      if (!kGrounds.IsLevelInMode(kMember.Level, iMode)) return ixtorvak::Refuse(ixtorvak::kMemberLevelText);
    }
  } else if (!kGrounds.IsLevelInMode(pkPlayer->GetAbil(1), iMode)) {
    return ixtorvak::Refuse(ixtorvak::kOwnLevelText);
  }
  const QdInventory* pkInven = pkPlayer->GetInven();
  if (pkInven == nullptr) return false;
  // Refuse runs only when no entry item was found, so a successful check shows no warning.
  return ixtorvak::HasEntryItem(*pkInven) || ixtorvak::Refuse(ixtorvak::kNoEntryItemText);
}
