#pragma once
// Experience cards (item ability 5019 = 59) carry a mark beside their icon.
class QdBase_Item;
namespace XUI {
class CXUI_Wnd;
}

bool IsExperienceCard(const QdBase_Item& kItem);
// The icon decorations of an item drawn on the icon (also for an empty
// item): the card overlay beside it, without build index and toggle, by
// the enhancement windows' service.
void DrawIconExtraMarks(XUI::CXUI_Wnd& kIcon, const QdBase_Item& kItem);
