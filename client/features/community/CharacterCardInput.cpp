/*
 * Checks what a player types into a character card and turns the finished card into a packet that
 * is sent by way of a yes/no question. UpdateEditInputInfo handles one edit box at a time: a
 * refused entry is cleared with a message, an accepted one is copied into the card's field.
 * SaveCardEditInfo later works from those fields and from the values CharacterCardDropList::Select
 * attached to them, not from the edit boxes. It gives up at the first condition not met, and the
 * frame then stays open.
 */
#include "client/features/community/CharacterCardInput.h"

#include <vector>

#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwPacket.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Format.h"
#include "rules/items/SItemPos.h"
#include "rules/player/QdPlayer.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr int32_t MIN_AGE = 1;
constexpr int32_t MAX_AGE = 120;
constexpr int32_t AGE_RANGE_TEXT = 51032;
constexpr int32_t BLOCKED_COMMENT_TEXT = 600037;
constexpr int32_t MISSING_HEADER_TEXT = 51031;
constexpr uint32_t COMMENT_CHARACTERS = 32;
constexpr int32_t CREATE_ITEM = 50400020;
constexpr int32_t CHANGE_ITEM = 50400030;
constexpr uint16_t PT_CREATE = 16961;
constexpr uint16_t PT_CHANGE = 16963;
constexpr int32_t CREATE_ASK_TEXT = 51027;
constexpr int32_t CHANGE_ASK_TEXT = 51028;
constexpr int32_t ASK_BOX_TYPE = 27;

void ShowText(const std::wstring& kText) { CallScript("CommonMsgBox", MB(kText).c_str(), 1); }

// True means refused, with the box cleared and the player told. Both limits are allowed: "120"
// passes and "121" does not. Empty or non-numeric text is refused as well, since TypedAge makes it
// 0, below MIN_AGE.
bool RefuseAge(XUI::CXUI_Edit& kEdit) {
  const int32_t iAge = CharacterCardInput::TypedAge(kEdit.EditText());
  if (iAge >= MIN_AGE && iAge <= MAX_AGE) return false;
  kEdit.SetEditText(std::wstring(), false);
  std::wstring kText;
  // The pattern comes from the text table and may not fit the two numbers. The age is refused in
  // that case too, with a log entry in place of the message.
  if (crt::TryFormat(kText, TTW(AGE_RANGE_TEXT).c_str(), MIN_AGE, MAX_AGE)) {
    ShowText(kText);
  } else {
    NiLogger(8, "character card: text %d cannot be formatted", AGE_RANGE_TEXT);
  }
  return true;
}

// The value starts at 0, which is what a field without attached data gives.
int32_t Picked(const XUI::CXUI_Wnd& kField) {
  int32_t iValue = 0;
  kField.CopyCustomDataTo(&iValue, sizeof(iValue));
  return iValue;
}

// Borrowed pointers into one frame, valid while that frame lives. Missing and Push use them
// untested, so they may be called only after Find has returned true.
struct SCardFields {
  const XUI::CXUI_Wnd* pkSex = nullptr;
  const XUI::CXUI_Wnd* pkAge = nullptr;
  const XUI::CXUI_Wnd* pkRegion = nullptr;
  const XUI::CXUI_Wnd* pkBlood = nullptr;
  const XUI::CXUI_Wnd* pkConstellation = nullptr;
  const XUI::CXUI_Wnd* pkInterest = nullptr;
  const XUI::CXUI_Wnd* pkStyle = nullptr;
  const XUI::CXUI_Wnd* pkComment = nullptr;

  bool Find(const XUI::CXUI_Wnd& kFrame) {
    pkSex = kFrame.GetControl(L"FRM_SEX");
    pkAge = kFrame.GetControl(L"FRM_AGE");
    pkRegion = kFrame.GetControl(L"FRM_REGION");
    pkBlood = kFrame.GetControl(L"FRM_BLOOD");
    pkConstellation = kFrame.GetControl(L"FRM_CONSTELLATION");
    pkInterest = kFrame.GetControl(L"FRM_INTEREST");
    pkStyle = kFrame.GetControl(L"FRM_STYLE");
    pkComment = kFrame.GetControl(L"FRM_COMMENT");
    // One absent control is enough to fail.
    return pkSex && pkAge && pkRegion && pkBlood && pkConstellation && pkInterest && pkStyle && pkComment;
  }

  // The texts naming the fields not filled in, in the order the player is
  // told them.
  std::vector<int32_t> Missing() const {
    // Age and comment are typed, so their text decides. The others are picked from lists and are
    // judged by whether a value is attached, whatever label they show; a picked value of 0 would
    // count as filled in.
    const struct {
      bool bMissing;
      int32_t iTextNo;
    } kChecks[] = {
        {pkAge->Text().empty(), 51005},
        {pkComment->Text().empty(), 51034},
        {pkSex->GetCustomDataSize() == 0, 51004},
        {pkRegion->GetCustomDataSize() == 0, 51006},
        {pkStyle->GetCustomDataSize() == 0, 51010},
        {pkBlood->GetCustomDataSize() == 0, 51007},
        {pkInterest->GetCustomDataSize() == 0, 51009},
        {pkConstellation->GetCustomDataSize() == 0, 51008},
    };
    std::vector<int32_t> kMissing;
    for (const auto& kCheck : kChecks) {
      if (kCheck.bMissing) kMissing.push_back(kCheck.iTextNo);
    }
    return kMissing;
  }

  // The order and widths here are the packet's layout and must not follow the order of the members
  // or of Missing. The region goes out as a full int32_t, while age, sex and the four attributes
  // are one byte each.
  void Push(Kt::Stream& kPacket, const SItemPos& kItem) const {
    kPacket.Push(kItem.x);
    kPacket.Push(kItem.y);
    // The age is read from the field's text again; an accepted age is at most 120 and fits the
    // byte.
    kPacket.Push(static_cast<uint8_t>(CharacterCardInput::TypedAge(pkAge->Text())));
    kPacket.Push(static_cast<uint8_t>(Picked(*pkSex)));
    kPacket.Push(Picked(*pkRegion));
    kPacket.Push(pkComment->Text());
    kPacket.Push(static_cast<uint8_t>(Picked(*pkConstellation)));
    kPacket.Push(static_cast<uint8_t>(Picked(*pkInterest)));
    kPacket.Push(static_cast<uint8_t>(Picked(*pkBlood)));
    kPacket.Push(static_cast<uint8_t>(Picked(*pkStyle)));
  }
};

}  // namespace

bool CharacterCardInput::RefuseComment(XUI::CXUI_Edit& kEdit) {
  // Filter takes a string it may change, so it gets a copy. The comment passes only if neither the
  // word filter nor the character check objects.
  std::wstring kChecked = kEdit.EditText();
  if (!QdCilentFilterString::Instance().Filter(kChecked, false, Kt::QdFilterString::kBadWords) &&
      !Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(COMMENT_CHARACTERS, kEdit.EditText())) {
    return false;
  }
  kEdit.SetEditText(std::wstring(), false);
  CallScript("CommonMsgBoxByTextTable", BLOCKED_COMMENT_TEXT, 1);
  return true;
}

int32_t CharacterCardInput::TypedAge(const std::wstring& kText) {
  // At most three characters, all digits, so stoi can neither fail nor overflow. "007" gives 7,
  // while "-5", " 12" and "1234" give 0, the same as a typed "0".
  if (kText.empty() || kText.size() > 3 || kText.find_first_not_of(L"0123456789") != std::wstring::npos) return 0;
  return std::stoi(kText);
}

void CharacterCardInput::AskToSend(const std::wstring& kQuestion, Kt::Stream& kPacket) {
  UIMessageBoxes::CallCommonMsgYesNoBox(MB(kQuestion).c_str(), lwPacket(&kPacket, false), true, ASK_BOX_TYPE, nullptr,
                                        true);
}

void CharacterCardInput::UpdateEditInputInfo(XUI::CXUI_Edit& kEdit, int32_t iField) {
  // The check comes before the search for a field, so an entry is tested even where there is no
  // field to copy it to.
  if (iField == kAgeField) {
    if (RefuseAge(kEdit)) return;
  } else if (iField == kCommentField) {
    if (RefuseComment(kEdit)) return;
  } else {
    return;
  }
  XUI::CXUI_Wnd* pkParent = kEdit.Parent();
  // An edit box in SFRM_AGE is done once its age is checked. Elsewhere the box sits in a frame of
  // its own, and the card's field is looked up one level further out.
  if (pkParent == nullptr || pkParent->ID() == L"SFRM_AGE" || pkParent->Parent() == nullptr) return;
  XUI::CXUI_Wnd* pkField = pkParent->Parent()->GetControl(iField == kAgeField ? L"FRM_AGE" : L"FRM_COMMENT");
  if (pkField != nullptr) pkField->VSetText(kEdit.EditText());
}

void CharacterCardInput::SaveCardEditInfo(const XUI::CXUI_Wnd& kButton) {
  // The card frame is two levels above the button.
  XUI::CXUI_Wnd* pkFrame = kButton.Parent() != nullptr ? kButton.Parent()->Parent() : nullptr;
  SCardFields kFields;
  if (pkFrame == nullptr || !kFields.Find(*pkFrame)) return;
  // The use type travels as the frame's custom data; 0 stands in when there is none.
  int32_t iUseType = 0;
  pkFrame->CopyCustomDataTo(&iUseType, sizeof(iUseType));
  const std::vector<int32_t> kMissing = kFields.Missing();
  if (!kMissing.empty()) {
    std::wstring kText = TTW(MISSING_HEADER_TEXT) + L"\n";
    // The names follow the header on one line, separated by commas: without age and sex the player
    // reads text 51005, then 51004.
    for (size_t i = 0; i < kMissing.size(); ++i) kText += (i == 0 ? L"" : L", ") + TTW(kMissing[i]);
    return ShowText(kText);
  }
  // Any other use type ends here without a message, but missing fields have already been reported
  // by then.
  if (iUseType != CharacterCardInput::kCreateUseType && iUseType != CharacterCardInput::kChangeUseType) return;
  auto* pkPlayer = dynamic_cast<QdPlayer*>(IPilotRegistry::CurrentPlayerUnit());
  const bool bCreate = iUseType == CharacterCardInput::kCreateUseType;
  SItemPos kItem;
  // The card is paid for with an item, so one of the right number must be in the inventory. Its
  // position is stored in kItem and opens the packet; without the item nothing is asked.
  if (pkPlayer == nullptr ||
      pkPlayer->GetInven()->GetFirstItem(bCreate ? CREATE_ITEM : CHANGE_ITEM, kItem, false, false) != Kt::S_OK) {
    return;
  }
  Kt::Stream kPacket(bCreate ? PT_CREATE : PT_CHANGE);
  kFields.Push(kPacket, kItem);
  AskToSend(TTW(bCreate ? CREATE_ASK_TEXT : CHANGE_ASK_TEXT), kPacket);
  // The packet already holds everything read from the fields, so the frame is no longer needed.
  pkFrame->VClose();
}
