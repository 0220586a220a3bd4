#pragma once
// The preview of the actor picked on the book's world page: its model in
// the "BookPreview" view of the preview window, placed by the preview
// settings' camera, with its name and the maps it lives on (an NPC: its
// description).
#include <string>

namespace XUI {
class CXUI_Wnd;
}

namespace QdBookActorPreview {

// The button carries the pick (its custom data); without one nothing
// happens. An NPC is looked up by the button's owner GUID.
void CallActorInfo(XUI::CXUI_Wnd* pkButton);
// A name on one line: its first line feed becomes a blank.
std::wstring OneLine(std::wstring kName);

}  // namespace QdBookActorPreview
