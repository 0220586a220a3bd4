/*
 * Answers the UI scene's questions and requests by passing them to whichever part of the client
 * holds the matter: the application object, the options, the loaded world, the pilot registry, the
 * script services or an installed client hook. The methods keep no state of their own and read the
 * shared objects afresh on each call. The application, the world, the player and the inventory can
 * all be absent; methods that need one of them test for it first and then do nothing or answer
 * null, false, 0 or a shorter text.
 */
#include "client/app/QdClientUIServices.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/NiFrameRateDisplay.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientPlayerHooks.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdOption.h"
#include "client/app/QdOskavel.h"
#include "client/features/tooltips/ItemToolTips.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/ui/QdTextTable.h"
#include "client/ui/QdUIInputEvent.h"
#include "client/script/ScriptSwitches.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/world/QdWorld.h"
#include "client/world/camera/QdCameraInput.h"
#include "client/world/render/QdAlphaAccumulator.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdResultScreens.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiScreenElements.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/ToolTipSource.h"

namespace {

// The range GiveToCamera takes for keyboard keys includes this code: with a KEY_BASE of 1000 it
// runs from 1000 to 1144.
constexpr uint32_t kLastKeyCode = QdUIInputEvent::KEY_BASE + 144;

}  // namespace

void* QdClientUIServices::MainWindow() { return g_pkApp ? g_pkApp->GetWindowReference() : nullptr; }

void* QdClientUIServices::ModuleInstance() { return NiApplication::GetInstanceHandle(); }

void QdClientUIServices::DeleteObjectLater(NiAVObject* pkObject) {
  // A relative priority of 0 leaves the delete at its base priority. DoDeleteObject can also let
  // go of the object at once, on this thread, so a caller without a reference of its own must not
  // use the pointer afterwards.
  if (pkObject != nullptr) QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).DoDeleteObject(pkObject, 0);
}

// The key set keeps bindings by the keyboard's key code; the scene asks by
// the device code, which is 1000 above it.
int32_t QdClientUIServices::KeyBinding(int32_t iCode) {
  const int32_t iBase = static_cast<int32_t>(QdUIInputEvent::KEY_BASE);
  // Both forms of a code are accepted: 1030 and 30 each look up the entry "30" in KEYSET, because
  // a code below the base is taken to be a key code already.
  const int32_t iKeyCode = iCode >= iBase ? iCode - iBase : iCode;
  return QdOption::Instance().GetValue("KEYSET", std::to_string(iKeyCode));
}

bool QdClientUIServices::UseDirectInput() { return ClientSwitches().bUseDirectInput; }

bool QdClientUIServices::DeveloperKeysEnabled() { return ClientSwitches().bDebugEnabled; }

void QdClientUIServices::ToggleFrameRateDisplay() {
  if (g_pkApp) g_pkApp->ToggleFrameRate();
}

void QdClientUIServices::TabChanged(bool bDown) {
  if (g_pkContents != nullptr) g_pkContents->OnTabKey(bDown);
}

std::wstring QdClientUIServices::DebugText() {
  std::wstring kText;
  const QdClientSwitches& kSwitches = ClientSwitches();
  NiPoint3 kAt;
  // The position is fetched once for both lines, and just when a switch asks for it. Without a
  // player actor bPlayer is false, kAt stays unread and neither the channel nor the position is
  // written.
  const bool bPlayer = (kSwitches.bShowChannel || kSwitches.bShowCharacterPosition) && GetPlayerPosition(kAt);
  if (bPlayer && kSwitches.bShowChannel) kText += L"Channel : " + std::to_wstring(g_kNetwork.GetConnectedChannel()) + L"\n";
  if (bPlayer && kSwitches.bShowCharacterPosition) {
    kText += L"Char Pos : " + std::to_wstring(kAt.x) + L", \t" + std::to_wstring(kAt.y) + L", \t" +
             std::to_wstring(kAt.z) + L"\n";
  }
  if (Switches().showTriangle) {
    const QdWorld* pkWorld = QdWorld::GetWorld();
    kText += L"Triangle : " + std::to_wstring(pkWorld ? pkWorld->GetTriangleTotal() : 0u) + L"\n";
  }
  if (g_pkApp && g_pkApp->GetFrameRateEnabled()) {
    kText += L"RefCount : " + std::to_wstring(NiRefObject::GetLiveObjectCount());
    if (QdAlphaAccumulator::GetUseAlphaGroup()) kText += L" Using AlphaGroup";
    kText += L"\n";
  }
  return kText;
}

void QdClientUIServices::DrawFrameRate(QdRenderer* pkRenderer) {
  NiDX9Renderer* pkEngine = QdRenderer::GetRenderer(pkRenderer);
  NiFrameRateDisplay* pkDisplay = g_pkApp ? g_pkApp->GetFrameRateDisplay() : nullptr;
  // A non-null pkDisplay proves that g_pkApp is there, since it was read through it; its test must
  // therefore stand before the call on g_pkApp.
  if (!pkEngine || !pkDisplay || !g_pkApp->GetFrameRateEnabled() || !pkDisplay->GetElements()) return;
  pkDisplay->GetElements()->RenderImmediate(pkEngine);
}

void QdClientUIServices::ReloadTexts() {
  // The world's texts were laid out from the old tables.
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->ClearWorldText();
  ReloadInterfaceTexts();
}

void QdClientUIServices::ReadNpcFaces(const std::string& kFile) {
  if (ClientHooks().readNpcFaces) ClientHooks().readNpcFaces(kFile);
}

void QdClientUIServices::ToggleWorldDrawing() {
  // InterfaceHidden() gives out a reference, so this assignment flips the shared flag itself and
  // not a copy.
  QdClientWorldServices::InterfaceHidden() = !QdClientWorldServices::InterfaceHidden();
}

void QdClientUIServices::UpdateDirectionSlot(int32_t iUKey, bool bPressed) {
  Kt::TSingleton<QdPilotMan>::Instance().UpdateDirectionSlot(static_cast<uint32_t>(iUKey), bPressed);
}

// The camera reads keys by their key code and the mouse by its axes and
// buttons, whose codes are the camera's own semantics.
void QdClientUIServices::GiveToCamera(const QdUIInputEvent& kEvent) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  QdCameraInput kInput;
  // With a base of 1000, code 1030 counts as a key, while 999 and 1145 go on with device 0.
  const bool bKey = kEvent.deviceCode >= QdUIInputEvent::KEY_BASE && kEvent.deviceCode <= kLastKeyCode;
  kInput.uiDevice = bKey ? QdCameraInput::DEVICE_KEYBOARD : 0;
  kInput.uiSemantic = kEvent.deviceCode;
  kInput.uiKey = kEvent.deviceCode;
  kInput.iValue = kEvent.value;
  // A key counts as pressed while its value is not 0; other input brings its own pressed flag.
  kInput.bPressed = bKey ? kEvent.value != 0 : kEvent.pressed;
  pkWorld->GetCameraMan().ProcessInput(kInput);
}

int32_t QdClientUIServices::MissionResultState() { return QdResultScreen::StateOf(QdResultScreen::MISSION); }

int32_t QdClientUIServices::BossResultState() { return QdResultScreen::StateOf(QdResultScreen::BOSS); }

bool QdClientUIServices::GetPlayerPosition(NiPoint3& kOut) {
  const QdIWorldObject* pkActor = Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor();
  // Without an actor kOut is left as it was, so a caller must look at the answer before it uses
  // the position, as DebugText does.
  if (pkActor == nullptr) return false;
  kOut = pkActor->GetWorldTranslate();
  return true;
}

bool QdClientUIServices::HasInventory() { return LocalPlayerInventory() != nullptr; }

bool QdClientUIServices::IsTrading() { return UIScriptServices().TradeGuid().IsNotNull(); }

// Without an inventory, or when GetItem answers anything but S_OK, the result is 0 and bBound
// keeps the value the caller gave it. A caller that reads bBound after a 0 has to set it
// beforehand.
int32_t QdClientUIServices::InventoryItem(int32_t iKind, int32_t iSlot, bool& bBound) {
  const QdInventory* pkInventory = LocalPlayerInventory();
  QdBase_Item kItem;
  if (pkInventory == nullptr ||
      pkInventory->GetItem(static_cast<uint8_t>(iKind), static_cast<uint8_t>(iSlot), kItem) != Kt::S_OK) {
    return 0;
  }
  bBound = kItem.EnchantInfo().IsBound();
  return kItem.ItemNo();
}

void QdClientUIServices::ShowWarning(int32_t iTextNumber) { ShowWarningText(iTextNumber); }

void QdClientUIServices::ShowItemLinkToolTip(const QdBase_Item& kItem, const POINT2& kAt) {
  OpenItemTextToolTip(kItem, kAt, EmptyToolTipSource(), "ToolTip_CloseBtn", nullptr, 0, IntKey(0));
}

bool QdClientUIServices::QuickSlotPage(int32_t& iPage) { return UIScriptServices().QuickSlotPage(iPage); }

void QdClientUIServices::SendQuickSlotClear(int32_t iPosition) {
  // A clear is an ordinary set with a default-made SlotInfo, so both take the same way out.
  SendQuickSlotSet(iPosition, QdQuickInventory::SlotInfo());
}

bool QdClientUIServices::OpenChatInput() {
  const auto& kOpen = ClientHooks().openChatInput;
  // Without an installed hook the answer is false; otherwise it is the hook's own.
  return kOpen && kOpen();
}

void QdClientUIServices::HandMiniMapData(const std::string& kName, const POINT2& kSize) {
  // The name and size are dropped when no world is loaded; nothing here keeps them for the next
  // one.
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->InitMiniMap(kName, kSize);
}

void QdClientUIServices::HandMiniMapDataToAll() {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->RefreshMiniMaps();
}
