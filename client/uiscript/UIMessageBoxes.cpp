/*
 * Opens layout boxes through the window manager and fills their controls by name. The yes/no boxes
 * go through CallOkCancelBox, which leaves on the box what its answer will need: the type, the
 * packet and the cancel data. The calls return without waiting for an answer. Controls missing
 * from a layout are skipped, so a box can stand partly filled.
 */
#include "client/uiscript/UIMessageBoxes.h"

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/ui/Qd2DString.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

XUI::CXUI_Manager& BoxManager() { return XUI::CXUI_Manager::Instance(); }

// The height of the window's text laid out without a width limit.
int32_t TextHeight(const XUI::CXUI_Wnd& window) { return Qd2DString::CalcTextSize(window.StyleText(), -1, false).y; }

void MoveToY(XUI::CXUI_Wnd* window, int32_t y) { window->VSetLocation(POINT2(window->Location().x, y), true); }

}  // namespace

XUI::CXUI_MsgBox* CallOkCancelBox(const std::wstring& text, int32_t okTextNo, int32_t cancelTextNo,
                                        const Kt::Stream* packet, bool priority, int32_t type, const char* cancelData,
                                        bool withCancel) {
  const std::wstring templateId = withCancel ? L"OK_CANCEL_BOX" : L"OK_CANCEL_BOX_CLOSE";
  // The type is part of the name, so questions of different types are different boxes: the quit
  // question is "OK_CANCEL_BOX_94".
  const std::wstring name = templateId + L"_" + std::to_wstring(type);
  auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(BoxManager().Activate(templateId, priority, name));
  if (box == nullptr) return nullptr;
  if (XUI::CXUI_Wnd* message = box->GetControl(L"FRM_MESSAGE")) {
    message->VSetText(text);
    // Centres the text in a height of 108: a text 20 high starts at 44. The text must be set
    // first, as TextHeight measures what the control holds.
    message->SetTextPos(POINT2(message->TextPos().x, (108 - TextHeight(*message)) / 2));
  }
  box->Record().kind = type;
  // The kind and owner are written on each call, because the box may be one already open under
  // this name.
  box->Record().owner = Kt::GUID();
  if (packet != nullptr) box->SetCustomDataAsPacket(*packet);
  if (XUI::CXUI_Wnd* ok = box->GetControl(L"BTN_OK")) ok->VSetText(TTW(okTextNo));
  XUI::CXUI_Wnd* cancel = box->GetControl(L"BTN_CANCEL");
  if (cancel != nullptr) cancel->VSetText(TTW(cancelTextNo));
  // The cancel data goes on the button and not on the box, whose custom data can hold the packet.
  if (cancel != nullptr && cancelData != nullptr) cancel->SetCustomDataAsStr(UNI(cancelData));
  return box;
}

namespace UIMessageBoxes {

void Register(lua_State* L) {
  lua_tinker::def(L, "CallMessageBox", &CallMessageBox);
  lua_tinker::def(L, "CallCommonMsgYesNoBox", &CallCommonMsgYesNoBox);
  lua_tinker::def(L, "CallInputBox", &CallInputBox);
}

// True means that the question is on screen, not that it was answered with yes.
bool AskToQuit() {
  return CallOkCancelBox(TTW(201300), 96, 97, nullptr, false, kQuitBoxType, nullptr, true) != nullptr;
}

void CallMessageBox(lwWString text, lwWString, int32_t) {
  // Opened with an empty name and without a type, packet or button texts, unlike the boxes of
  // CallOkCancelBox.
  auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(BoxManager().Activate(L"OK_CANCEL_BOX", true, std::wstring()));
  if (box == nullptr) return;
  if (XUI::CXUI_Wnd* message = box->GetControl(L"FRM_MESSAGE")) message->VSetText(text.GetWString());
}

void CallCommonMsgYesNoBox(const char* text, lwPacket packet, bool priority, int32_t type, const char* cancelData,
                           bool withCancel) {
  if (text == nullptr) return;
  CallOkCancelBox(UNI(text), 96, 97, packet.GetPacket(), priority, type, cancelData, withCancel);
}

void CallInputBox(lwWString message, int32_t value, bool priority, int32_t maxLength) {
  if (maxLength == 0) return;
  XUI::CXUI_Wnd* box = BoxManager().Activate(L"SFRM_COMMON_EDIT", priority, std::wstring());
  if (box == nullptr) return;
  // The value is kept as the four raw bytes of an int32_t, so it must be read back as that type.
  box->SetCustomData(&value, sizeof value);
  XUI::CXUI_Wnd* text = box->GetControl(L"FRM_MESSAGE");
  if (text != nullptr) text->VSetText(message.GetWString());
  if (auto* edit = dynamic_cast<XUI::CXUI_Edit*>(box->GetControl(L"EDT_CHARNAME"))) {
    edit->SetLimit(maxLength);
    BoxManager().ReleaseEditFocus();
    edit->VSetEditFocus(false);
  }
  XUI::CXUI_Wnd* line1 = box->GetControl(L"IMG_LINE1");
  XUI::CXUI_Wnd* line2 = box->GetControl(L"IMG_LINE2");
  if (text == nullptr || line1 == nullptr || line2 == nullptr) return;
  // The two lines follow the message's height: a text 20 high gives 22 and puts them at y 36 and
  // 37, one pixel apart.
  const int32_t height = TextHeight(*text) + 2;
  MoveToY(line1, height + 14);
  MoveToY(line2, height + 15);
}

}  // namespace UIMessageBoxes
