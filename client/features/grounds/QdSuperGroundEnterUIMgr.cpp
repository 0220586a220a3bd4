/*
 * Reads the super grounds from their XML document into a map by number, then fills the entry
 * window and the small item help from that map. ParseXml has to run before CallUI, ShowItemHelp or
 * HasItemHelp can find a ground; for an unknown number they do nothing or give false. The window's
 * item slots and the help both pick their items through GetClassItem, so they agree on the list
 * for the player's class. The window also carries the ground's number and the caller's text as
 * custom data, which the entry request reads back later.
 */
#include "client/features/grounds/QdSuperGroundEnterUIMgr.h"

#include <algorithm>
#include <array>

#include <tinyxml.h>

#include <cstring>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/grounds/EntryDocument.h"
#include "client/features/tooltips/legend_help/QdLegendItemMakeHelpMng.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIScriptGlobals.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/skills/TextFunctions.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

constexpr const char* kRootName = "SUPER_GROUND_ENTER_SETTING";
constexpr const wchar_t* kEnterWnd = L"FRM_ENTER_SUPER_GROUND";
// The index under which the unit keeps the class number that is compared with CLASS_NO.
constexpr int32_t kClassAbil = 2;
// Bounds both the ITEM_1 to ITEM_4 attributes read and the BTN_ITEM_0 to BTN_ITEM_3 slots filled,
// so a change needs the document and the window layout to follow.
constexpr int32_t kModeItems = 4;
// The window goes when the player walks this far from where it opened.
constexpr const char* kCloseScript = "CloseUI";

bool Named(const TiXmlElement* pkElement, const char* pcName) { return std::strcmp(pkElement->Value(), pcName) == 0; }

int32_t IntOf(const TiXmlElement* pkElement, const char* pcName) { return SafeAtoi(pkElement->Attribute(pcName)); }

// The class number and the items that are not 0, in order.
void ReadClassItem(const TiXmlElement* pkElement, SEntryClassItem& kOut) {
  kOut.iClassNo = IntOf(pkElement, "CLASS_NO");
  // Attributes count from 1, window slots from 0. Skipping zeros closes gaps: ITEM_1=7, ITEM_2=0,
  // ITEM_3=9 gives {7, 9}, so 9 lands in slot 1.
  for (int32_t i = 1; i <= kModeItems; ++i) {
    const int32_t iItem = IntOf(pkElement, ("ITEM_" + std::to_string(i)).c_str());
    if (iItem != 0) kOut.kItems.push_back(iItem);
  }
}

bool ReadMode(const TiXmlElement* pkElement, SSuperGroundMode& kMode) {
  kMode.iTitle = IntOf(pkElement, "TITLE");
  // TinyXML gives null for an absent attribute, which becomes an empty image name.
  const char* pcImage = pkElement->Attribute("BTN_IMG");
  kMode.kButtonImage = UNI(pcImage != nullptr ? pcImage : "");
  return entrydocument::ReadClassItems(pkElement, kMode.kClassItems, kMode.kDefaultItem, &ReadClassItem);
}

// The header sizes the array with a plain 3, and ReadGround indexes it with the reader's uiMode
// unchecked, so the two counts have to stay equal.
static_assert(std::tuple_size<decltype(SSuperGround::akModes)>::value == entrydocument::kModeCount,
              "the document's modes fill the ground's");

bool ReadGround(const TiXmlElement* pkElement, SSuperGround& kGround) {
  kGround.iTitle = IntOf(pkElement, "TITLE");
  kGround.iDesc = IntOf(pkElement, "DESC");
  kGround.iSuperGroundNo = IntOf(pkElement, "SUPER_GROUND_NO");
  // The lambda fills each mode in place. On false, whatever was read so far stays in kGround, and
  // ParseXml still stores it.
  return entrydocument::ReadModes(
      pkElement, [&kGround](const TiXmlElement* pkMode, size_t uiMode) { return ReadMode(pkMode, kGround.akModes[uiMode]); });
}

// Accepts a null window so that the result of GetControl can be passed straight in; a missing
// control is simply skipped.
void SetChildText(const XUI::CXUI_Wnd* pkWnd, const wchar_t* pcId, int32_t iTextNo) {
  if (XUI::CXUI_Wnd* pkChild = pkWnd != nullptr ? pkWnd->GetControl(pcId) : nullptr) pkChild->VSetText(TTW(iTextNo));
}

void SetItemData(XUI::CXUI_Wnd& kWnd, int32_t iItemNo) { kWnd.SetCustomData(&iItemNo, sizeof iItemNo); }

}  // namespace

QdSuperGroundEnterUIMgr& QdSuperGroundEnterUIMgr::Instance() {
  static QdSuperGroundEnterUIMgr s_kInstance;
  return s_kInstance;
}

bool QdSuperGroundEnterUIMgr::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  const TiXmlElement* pkRoot = pkNode != nullptr ? pkNode->ToElement() : nullptr;
  if (pkRoot == nullptr || !Named(pkRoot, kRootName)) return false;
  bool bRead = true;
  for (const TiXmlElement* pkChild = pkRoot->FirstChildElement("SUPER_GROUND"); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement()) {
    SSuperGround kGround;
    // ReadGround stands left of && so that it runs even after an earlier ground failed; swapped,
    // the first failure would leave all later grounds empty.
    bRead = ReadGround(pkChild, kGround) && bRead;
    // emplace leaves an existing entry alone, so the first ground of a number wins, also over a
    // later parse without Clear in between.
    m_kGrounds.emplace(kGround.iSuperGroundNo, kGround);
  }
  return bRead;
}

// The pointer leads into the map: it survives the adding of other grounds but not Clear.
const SSuperGround* QdSuperGroundEnterUIMgr::Find(int32_t iSuperGroundNo) const {
  const auto kFound = m_kGrounds.find(iSuperGroundNo);
  return kFound != m_kGrounds.end() ? &kFound->second : nullptr;
}

SEntryClassItem QdSuperGroundEnterUIMgr::GetClassItem(const SSuperGround& kGround, int32_t iMode) const {
  // iMode is not checked here; callers must keep it in 0..2, as ModeItems does by its test and
  // ShowEnterWindow by its loop.
  const SSuperGroundMode& kMode = kGround.akModes[static_cast<size_t>(iMode)];
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  if (pkPlayer == nullptr) return kMode.kDefaultItem;
  const int32_t iClass = pkPlayer->GetAbil(kClassAbil);
  for (const SEntryClassItem& kItem : kMode.kClassItems) {
    if (kItem.iClassNo == iClass) return kItem;
  }
  return kMode.kDefaultItem;
}

std::vector<int32_t> QdSuperGroundEnterUIMgr::ModeItems(int32_t iSuperGroundNo, int32_t iMode) const {
  // The mode is tested before the lookup, so a bad mode ends as an empty list and never reaches
  // the array index in GetClassItem.
  const SSuperGround* pkGround = iMode >= 0 && iMode < kModeCount ? Find(iSuperGroundNo) : nullptr;
  return pkGround != nullptr ? GetClassItem(*pkGround, iMode).kItems : std::vector<int32_t>();
}

// The small window always opens on the help's first step.
void QdSuperGroundEnterUIMgr::ShowItemHelp(int32_t iSuperGroundNo, int32_t iMode, int32_t iItemNo,
                                           int32_t iStep) const {
  const std::vector<int32_t> kItems = ModeItems(iSuperGroundNo, iMode);
  if (kItems.empty()) return;
  if (iItemNo == 0) iItemNo = kItems.front();
  // With items {7, 9, 12}, item 7 and step -1, the first try is 12; if that has no help the next
  // is 9, then 7 itself, and the loop ends after three tries.
  for (size_t uiTried = 0; uiTried < kItems.size(); ++uiTried) {
    size_t uiAt = static_cast<size_t>(std::find(kItems.begin(), kItems.end(), iItemNo) - kItems.begin());
    // An item outside the list, such as one from another mode, has no neighbours to step to.
    if (uiAt == kItems.size()) return;
    // Only the sign of iStep counts, so -3 also moves by one. The ends are tested first because
    // uiAt is unsigned and 0 - 1 would wrap to a huge index.
    if (iStep < 0) uiAt = uiAt == 0 ? kItems.size() - 1 : uiAt - 1;
    if (iStep > 0) uiAt = uiAt + 1 == kItems.size() ? 0 : uiAt + 1;
    iItemNo = kItems[uiAt];
    // Step 0 makes a single try whether or not the help opens; a real step goes on until one does.
    if (QdLegendItemMakeHelpMng::Instance().OpenSmallUI(iItemNo, 1) || iStep == 0) return;
  }
}

bool QdSuperGroundEnterUIMgr::HasItemHelp(int32_t iSuperGroundNo, int32_t iMode) const {
  const std::vector<int32_t> kItems = ModeItems(iSuperGroundNo, iMode);
  // Looks at the same item that ShowItemHelp opens for item 0 and step 0, so a true here answers
  // for that call.
  return !kItems.empty() && QdLegendItemMakeHelpMng::Instance().Find(kItems.front()) != nullptr;
}

void QdSuperGroundEnterUIMgr::CallUI(int32_t iSuperGroundNo, const char* pcText) const {
  // A std::string must not be built from a null pointer, hence the empty text.
  if (const SSuperGround* pkGround = Find(iSuperGroundNo)) ShowEnterWindow(*pkGround, pcText != nullptr ? pcText : "");
}

void QdSuperGroundEnterUIMgr::ShowEnterWindow(const SSuperGround& kGround, const std::string& kText) const {
  XUI::CXUI_Manager* pkWindows = XUI::Globals().manager;
  if (pkWindows == nullptr) return;
  // A window already open is filled again instead of being activated a second time.
  XUI::CXUI_Wnd* pkWnd = pkWindows->FindOpen(kEnterWnd);
  if (pkWnd == nullptr) pkWnd = pkWindows->Activate(kEnterWnd, false, std::wstring());
  if (pkWnd == nullptr) return;
  Kt::Stream kData;
  // Number first, then text: ReqEnterSuperGorundMode pops them in this order.
  kData.Push(kGround.iSuperGroundNo);
  kData.Push(kText);
  const std::vector<uint8_t> kBytes(kData.Data().begin() + kData.RdPos(), kData.Data().begin() + kData.WrPos());
  pkWnd->SetCustomDataVector(kBytes);
  SetChildText(pkWnd, L"FRM_BG_01", kGround.iTitle);
  SetChildText(pkWnd->GetControl(L"FRM_BG_02"), L"FRM_TEXT", kGround.iDesc);
  // The mode buttons get the same bytes as the window, so the entry request can read them from
  // either.
  for (int32_t i = 0; i < kModeCount; ++i) SetModeGroup(*pkWnd, kGround, i, kBytes);
  UIWindowGlobals::RegistUIAction(lwUIWnd(pkWnd), kCloseScript);
}

void QdSuperGroundEnterUIMgr::SetModeGroup(XUI::CXUI_Wnd& kWnd, const SSuperGround& kGround, int32_t iMode,
                                           const std::vector<uint8_t>& kData) const {
  const std::wstring kIndex = std::to_wstring(iMode);
  const SSuperGroundMode& kMode = kGround.akModes[static_cast<size_t>(iMode)];
  if (XUI::CXUI_Wnd* pkButton = kWnd.GetControl(L"BTN_MODE_" + kIndex)) {
    pkButton->VSetText(TTW(kMode.iTitle));
    pkButton->SetCustomDataVector(kData);
    auto* pkPush = dynamic_cast<XUI::CXUI_Button*>(pkButton);
    // A check button is passed over even where it also counts as a CXUI_Button. Comparing names
    // first avoids setting an image that is already there.
    if (pkPush != nullptr && dynamic_cast<XUI::CXUI_CheckButton*>(pkButton) == nullptr &&
        pkPush->ButtonImgName() != kMode.kButtonImage)
      pkPush->SetButtonImage(kMode.kButtonImage, 0, 0);
  }
  XUI::CXUI_Wnd* pkGroup = kWnd.GetControl(L"FRM_BTN_GROUP_" + kIndex);
  if (pkGroup == nullptr) return;
  const std::vector<int32_t> kItems = GetClassItem(kGround, iMode).kItems;
  for (int32_t k = 0; k < kModeItems; ++k) {
    XUI::CXUI_Wnd* pkSlot = pkGroup->GetControl(L"BTN_ITEM_" + std::to_wstring(k));
    if (pkSlot == nullptr) continue;
    // Slots past the end of the list get 0: {7, 9} fills slots 0 and 1 and hides 2 and 3. As the
    // window may be reused, this also removes the items of the ground shown before.
    const int32_t iItem = static_cast<size_t>(k) < kItems.size() ? kItems[static_cast<size_t>(k)] : 0;
    if (XUI::CXUI_Wnd* pkIcon = pkSlot->GetControl(L"FRM_ICON")) {
      UIScriptGlobals::SetSimpleItemIcon(lwUIWnd(pkIcon), iItem);
      SetItemData(*pkIcon, iItem);
    }
    pkSlot->VVisible(iItem != 0);
    SetItemData(*pkSlot, iItem);
  }
}
