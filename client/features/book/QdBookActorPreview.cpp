/*
 * Turns the pick stored on the preview button into a filled preview window. CallActorInfo reads
 * the pick back from the button's custom data, collects the actor ID, text and animation for its
 * kind, and only then opens the window and fills model and texts. The pick is written by
 * QdBookActorSlot::ClickActorSlot, so the two must agree on the packet and on the owner GUID that
 * names an NPC. Nothing is kept here between calls.
 */
#include "client/features/book/QdBookActorPreview.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/features/book/QdBookActorSlot.h"
#include "client/features/book/QdBookMonsters.h"
#include "client/features/book/QdBookNpcs.h"
#include "client/features/book/QdBookPreviewInfo.h"
#include "client/features/book/SBookActorInfo.h"
#include "client/net/state/MapName.h"
#include "client/script/InterfaceText.h"
#include "client/ui/Qd2DString.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIModelView.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiCamera.h"
#include "rules/defs/QdControlDefMgr.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace QdBookActorPreview {
namespace {

constexpr const char* kPreviewModel = "BookPreview";
constexpr int32_t kMonsterAnimation = 1000000;
constexpr int32_t kNpcAnimation = 1000001;

// What the lookup of a kind hands to the display. The animation starts as the monsters' one, so
// only NpcPreview has to set it.
struct Preview {
  std::string kCameraKey;
  std::wstring kText;
  int32_t iAnimation = kMonsterAnimation;
};

// The monster's first actor and the names of the maps it lives on, one a
// line; false without its definition.
bool MonsterPreview(int32_t iMonsterNo, Preview& kOut) {
  if (Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().GetDef(iMonsterNo) == nullptr) return false;
  kOut.kCameraKey = QdBookMonsters::MonsterActorID(iMonsterNo);
  for (const int32_t iMapNo : QdBookPreviewInfo::Instance().GetMonsterMaps(iMonsterNo)) {
    std::wstring kName;
    GetMapName(iMapNo, kName);
    if (!kOut.kText.empty()) kOut.kText += L'\n';
    kOut.kText += kName;
  }
  return true;
}

// The NPC's actor and its description; false for an NPC the world map
// does not know.
bool NpcPreview(const Kt::GUID& kNpcGuid, Preview& kOut) {
  tagNpcPlacement kNpc;
  if (!QdBookNpcs::FindNpc(kNpcGuid, kNpc)) return false;
  kOut.kCameraKey = kNpc.kActorID;
  // A description number of 0 or below stands for no description and gives an empty text.
  kOut.kText = kNpc.iDescriptionNo > 0 ? TTW(kNpc.iDescriptionNo) : std::wstring();
  kOut.iAnimation = kNpcAnimation;
  return true;
}

// The camera stands at the settings' place and looks at the actor, raised
// by the place's height; the zoom sits midway in the settings' limits.
void ShowModel(UIModelView& kModel, const std::string& kActor, const Preview& kPreview) {
  kModel.Clear();
  // Two keys are in use: kActor, made from the shown name, finds the actor in the view again for
  // the calls below, while kCameraKey is the actor ID and also picks the camera settings.
  kModel.AddActorByID(kActor, kPreview.kCameraKey, false);
  kModel.SetTargetAnimation(kActor, kPreview.iAnimation);
  // Filled with the default first, so an actor without settings of its own is still shown with
  // usable values.
  SBookCameraInfo kCamera = QdBookPreviewInfo::Instance().GetDefaultCamera();
  QdBookPreviewInfo::Instance().FindCamera(kPreview.kCameraKey, kCamera);
  if (NiCamera* pkCamera = kModel.Camera()) {
    NiPoint3 kAim = NiPoint3::ZERO;
    // The height is added to the aim as well as to the camera, which keeps the view level for an
    // actor standing at height 0: with fPosZ 50 the camera at 50 looks at a point at 50. Without
    // an actor root the aim stays at the origin.
    if (NiAVObject* pkRoot = kModel.ActorRoot(kActor)) kAim = pkRoot->GetWorldTranslate() + NiPoint3(0.0f, 0.0f, kCamera.fPosZ);
    pkCamera->SetTranslate(NiPoint3(kCamera.fPosX, kCamera.fPosY, kCamera.fPosZ));
    // Updated after the move so that the look-at starts from the new place, and once more after
    // the turn.
    pkCamera->Update(0.0f, true);
    pkCamera->LookAtWorldPoint(kAim, NiPoint3(0.0f, 0.0f, 1.0f));
    pkCamera->Update(0.0f, true);
  }
  kModel.SetOrthoZoomMinMax(kCamera.fZoomMin, kCamera.fZoomMax);
  // Limits of 100 and 300 give a zoom of 200.
  kModel.OrthoZoom() = (kCamera.fZoomMin + kCamera.fZoomMax) * 0.5f;
}

void ShowTexts(XUI::CXUI_Wnd& kWindow, const std::wstring& kName, const std::wstring& kText) {
  XUI::CXUI_Wnd* const pkName = kWindow.GetControl(L"FRM_NAME");
  auto* const pkList = dynamic_cast<XUI::CXUI_List*>(kWindow.GetControl(L"LST_CONTENT"));
  if (pkName == nullptr || pkList == nullptr) return;
  pkName->VSetText(OneLine(kName));
  // The list serves as a frame for a single text. Its first item is used again on later previews,
  // so a new text replaces the old one instead of being added below it.
  XUI::tagListItem* pkItem = pkList->FirstItem();
  if (pkItem == nullptr) pkItem = pkList->AddItem(L"", 0);
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
  XUI::CXUI_Wnd& kItem = *pkItem->pWnd;
  kItem.VSetText(kText);
  const int32_t iTextHeight = Qd2DString::CalcTextSize(kItem.StyleText(), -1, false).y;
  // The item is at least as tall as the list: in a list 120 high, a text of 40 gives 120 and a
  // text of 300 gives 300.
  kItem.SetSize(kItem.Width(), std::max(iTextHeight, pkList->Height()), false);
}

}  // namespace

std::wstring OneLine(std::wstring kName) {
  const size_t iBreak = kName.find(L'\n');
  if (iBreak != std::wstring::npos) kName[iBreak] = L' ';
  return kName;
}

// Each lookup that can fail comes before the window is activated, so a pick that cannot be
// resolved opens nothing.
void CallActorInfo(XUI::CXUI_Wnd* pkButton) {
  if (pkButton == nullptr || pkButton->GetCustomDataSize() == 0) return;
  Kt::Stream kPacket;
  pkButton->GetCustomDataAsPacket(kPacket);
  SBookActorInfo kInfo;
  if (!kInfo.ReadFromPacket(kPacket)) return;
  Preview kPreview;
  if (kInfo.byKind == QdBookActorSlot::kNpc && !NpcPreview(pkButton->OwnerGuid(), kPreview)) return;
  if ((kInfo.byKind == QdBookActorSlot::kMonster || kInfo.byKind == QdBookActorSlot::kBoss) &&
      !MonsterPreview(kInfo.iNumber, kPreview))
    return;
  XUI::CXUI_Wnd* const pkWindow = XUI::CXUI_Manager::Instance().Activate(L"FRM_ACTOR_MODEL_VIEW", true, L"");
  if (pkWindow == nullptr) return;
  // Model and texts are filled independently: without the view, the name and the text still
  // appear.
  if (UIModelView* pkModel = UIScriptServices().FindUIModel(kPreviewModel)) ShowModel(*pkModel, MB(kInfo.kName), kPreview);
  ShowTexts(*pkWindow, kInfo.kName, kPreview.kText);
}

}  // namespace QdBookActorPreview
