/*
 * Handles units that leave, drop boxes that are picked up and shine stones that are given an item
 * number. A unit with a pilot is not removed on the spot: the world is asked to do it on its next
 * update, and the unit is still read after that request. A GUID without a pilot is taken out of
 * the registry's reserved units instead. If the leaving unit is the player's active pet, its
 * inventory is copied into the program-wide pet inventory and an open pet panel is filled again.
 */
#include "client/net/state/UnitRemoval.h"

#include <string>

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/DispatchLog.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchDropBox.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/state/LocalPlayer.h"
#include "client/net/state/PetInventory.h"
#include "rules/items/QdInventory.h"
#include "rules/units/QdControlUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr uint32_t kRemovalLog = 3;

void LogRemoval(const Kt::GUID& guid, uint32_t remaining, int32_t kind) {
  const std::wstring text = L"REMOVE USER1 [" + guid.str() + L"], Count[" + std::to_wstring(remaining) + L"], Type[" +
                            std::to_wstring(kind) + L"]";
  Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Post(tagDebugLogMessage(kRemovalLog, 1, text));
}

// Another player's pet, or one of the player's own that is not the active one, fails the GUID test
// and leaves the kept inventory alone.
bool IsRemovedActivePet(IDispatchRegistry& registry, CUnit& unit) {
  CUnit* player = registry.GetPlayerUnit();
  return unit.IsUnitType(UT_PET) && player != nullptr && ActivePetGuid(*player) == unit.GetID();
}

// The pet windows keep reading the pet's inventory after it left.
void KeepPetInventory(CUnit& pet) {
  QdInventory& kept = CreatePetInven();
  // Swapping in a copy leaves the pet's own inventory as it is; what was kept before goes away
  // with the local copy.
  QdInventory copy(*pet.GetInven());
  kept.Swap(copy, true);
  // The owner is set after the swap, so the kept inventory names the pet's owner whatever the swap
  // carried over.
  kept.SetOwnerGuid(pet.GetInven()->GetOwnerGuid());
  kept.SetOwnerName(pet.GetInven()->GetOwnerName());
  IStateWindowPort* windows = Ports().windows;
  XUI::CXUI_Wnd* charInfo = FindOpenWindow(L"CharInfo");
  // The inventory is kept by now even if no window shows it; this return skips only the redraw.
  if (windows == nullptr || charInfo == nullptr) return;
  windows->InitActorView(L"PetActor");
  // If the panel cannot be filled, the pet cover is shown instead.
  if (!windows->FillPetInfoPanel(charInfo->GetControl(L"FRM_PET_INFO"), pet.GetID())) windows->ShowPetCover(true);
}

void RemoveUnit(IDispatchRegistry& registry, const Kt::GUID& guid) {
  IDispatchPilot* pilot = registry.FindPilot(guid);
  if (pilot == nullptr) {
    registry.RemoveReservePilotUnit(guid, "Recv_PT_M_C_NFY_REMOVE_CHARACTER", __LINE__);
    return;
  }
  if (IDispatchWorld* world = registry.GetWorld()) {
    world->RemoveObjectOnNextUpdate(guid);
  } else {
    DispatchDebugLine("[ASSERT](%s-%d) g_pkWorld\n", "Recv_PT_M_C_NFY_REMOVE_CHARACTER", __LINE__);
  }
  CUnit* unit = pilot->GetUnit();
  if (unit != nullptr && IsRemovedActivePet(registry, *unit)) KeepPetInventory(*unit);
}

}  // namespace

void Recv_PT_M_C_NFY_REMOVE_CHARACTER(Kt::Stream& packet, int32_t kind) {
  IDispatchRegistry* registry = Ports().registry;
  uint32_t count = 0;
  packet.Pop(count);
  for (; count != 0; --count) {
    Kt::GUID guid;
    const bool read = packet.Pop(guid);
    // The local player's own GUID is passed over, so this packet cannot remove the player.
    if (registry != nullptr && !registry->IsMyPlayer(guid)) {
      // The count still includes the unit at hand: a packet of three GUIDs logs 3, 2 and 1.
      LogRemoval(guid, count, kind);
      RemoveUnit(*registry, guid);
    }
    // Every later round would read the null GUID again and change nothing:
    // a huge count past the packet's end cannot hold the main thread.
    if (!read) break;
  }
}

void Recv_PT_M_C_ANS_PICKUPGBOX(Kt::Stream& packet) {
  Kt::GUID looter;
  Kt::GUID box;
  packet.Pop(looter);
  packet.Pop(box);
  IDispatchRegistry* registry = Ports().registry;
  if (registry == nullptr) return;
  IDispatchPilot* boxPilot = registry->FindPilot(box);
  IDispatchDropBox* dropBox = boxPilot != nullptr ? boxPilot->GetDropBox() : nullptr;
  // Covers both a box that has no pilot and a pilot that is no drop box.
  if (dropBox == nullptr) {
    registry->RemoveReservePilotUnit(box, "Recv_PT_M_C_ANS_PICKUPGBOX", __LINE__);
    return;
  }
  IDispatchPilot* looterPilot = registry->FindPilot(looter);
  IDispatchActor* looterActor = looterPilot != nullptr ? looterPilot->GetActor() : nullptr;
  // With the looter's actor present the box plays its opening and is not removed here; with no
  // actor to open it, the world is asked to remove it on the next update.
  if (looterActor != nullptr) {
    dropBox->SetPickerGuid(looter);
    dropBox->PlayOpen(*looterActor);
    looterActor->AttachToSound(dropBox->GetSoundId(), 1.0f, 80.0f, 100.0f);
  } else if (IDispatchWorld* world = registry->GetWorld()) {
    world->RemoveObjectOnNextUpdate(box);
  }
}

void Recv_PT_M_C_NFY_SHINESTONE_MSG(Kt::Stream& packet) {
  Kt::GUID stone;
  int32_t itemNo = 0;
  packet.Pop(stone);
  packet.Pop(itemNo);
  IDispatchRegistry* registry = Ports().registry;
  IDispatchWorld* world = registry != nullptr ? registry->GetWorld() : nullptr;
  if (world == nullptr) return;
  if (!world->SetShineStoneItem(stone, itemNo)) {
    DispatchDebugLine("[ASSERT](%s-%d) 0\n", "Recv_PT_M_C_NFY_SHINESTONE_MSG", __LINE__);
  }
}
