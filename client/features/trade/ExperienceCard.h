#pragma once
// Experience cards (item ability 5019 = 59) carry a mark beside their icon.
class QdBase_Item;
namespace XUI {
class CXUI_Wnd;
}

bool IsExperienceCard(const QdBase_Item& kItem);
// The parent's "FRM_EXPCARD" shows for a card only.
void ShowExperienceCardMark(XUI::CXUI_Wnd* pkParent, const QdBase_Item& kItem);
