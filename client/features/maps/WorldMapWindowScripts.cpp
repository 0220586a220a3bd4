/*
 * Adds the world map's and its pop-up's handlers to the script class "UIWnd" as methods. Each
 * handler gets the window it was called on first, but only the two Init functions use it; the
 * others act on the one shared map or pop-up. The map comes from a singleton, while the pop-up has
 * separate ways to be made and to be looked up.
 */
#include "client/features/maps/WorldMapWindowScripts.h"

#include "base/memory/TSingleton.h"
#include "client/features/maps/QdWorldMapPopUpUI.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/widgets/CXUI_Form.h"

namespace {

QdWorldMapUI& WorldMap() { return Kt::TSingleton<QdWorldMapUI>::Instance(); }

// The script learns nothing of how the set-up went: a form without the
// pictures' form asserts and stays empty.
void InitWorldMap(lwUIWnd& kSelf) {
  // A null window or one that is no form fails the cast, and the map is then left as it was.
  if (auto* pkForm = dynamic_cast<XUI::CXUI_Form*>(kSelf.GetWnd())) WorldMap().Initialize(pkForm);
}
void TermWorldMap(lwUIWnd&) { WorldMap().Term(); }
// The window draws itself; entering it changes nothing.
void DrawWorldMap(lwUIWnd&) {}
void InSideWorldMap(lwUIWnd&) {}
void PulseWorldMap(lwUIWnd&) { WorldMap().Pulse(); }
void OutSideWorldMap(lwUIWnd&) { WorldMap().OutSide(); }
void MouseClickWorldMap(lwUIWnd&, lwPoint2 kPoint) { WorldMap().MouseClick(kPoint()); }
void MouseOverWorldMap(lwUIWnd&, lwPoint2 kPoint) { WorldMap().MouseOver(kPoint()); }

// The pop-up is made by the first call, a form or not.
void InitWorldMapPopUp(lwUIWnd& kSelf, lwUIWnd kIconTemplate, lwUIWnd kImageTemplate) {
  QdWorldMapPopUpUI& kPopUp = QdWorldMapPopUpUI::Made();
  if (auto* pkForm = dynamic_cast<XUI::CXUI_Form*>(kSelf.GetWnd())) {
    kPopUp.Initialize(pkForm, kIconTemplate.GetWnd(), kImageTemplate.GetWnd());
  }
}
void TermWorldMapPopUp(lwUIWnd&) {
  // Existing is asked instead of Made, so closing a pop-up that was never set up does not create
  // one.
  if (QdWorldMapPopUpUI* pkPopUp = QdWorldMapPopUpUI::Existing()) pkPopUp->Term();
}

}  // namespace

void RegisterWorldMapWindowScripts(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
  // FreeMethod turns a free function whose first parameter is the window into a method call. The
  // two empty handlers are registered as well, so scripts calling them still find a method.
  AddRawMethod<lwUIWnd>(L, "InitWorldMap", &FreeMethod<&InitWorldMap>::Call);
  AddRawMethod<lwUIWnd>(L, "TermWorldMap", &FreeMethod<&TermWorldMap>::Call);
  AddRawMethod<lwUIWnd>(L, "DrawWorldMap", &FreeMethod<&DrawWorldMap>::Call);
  AddRawMethod<lwUIWnd>(L, "InSideWorldMap", &FreeMethod<&InSideWorldMap>::Call);
  AddRawMethod<lwUIWnd>(L, "PulseWorldMap", &FreeMethod<&PulseWorldMap>::Call);
  AddRawMethod<lwUIWnd>(L, "OutSideWorldMap", &FreeMethod<&OutSideWorldMap>::Call);
  AddRawMethod<lwUIWnd>(L, "MouseClickWorldMap", &FreeMethod<&MouseClickWorldMap>::Call);
  AddRawMethod<lwUIWnd>(L, "MouseOverWorldMap", &FreeMethod<&MouseOverWorldMap>::Call);
  AddRawMethod<lwUIWnd>(L, "InitWorldMapPopUp", &FreeMethod<&InitWorldMapPopUp>::Call);
  AddRawMethod<lwUIWnd>(L, "TermWorldMapPopUp", &FreeMethod<&TermWorldMapPopUp>::Call);
}
