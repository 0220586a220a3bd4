/*
 * Fills the dispatcher's port table, installs the receivers that take a packet directly, and gives
 * the store window and the coin changer their links to the game. Each port is a function-local
 * static, so the raw pointers kept in Ports() stay valid after the function returns. Two reset
 * actions are registered last, so pet inventories and the dispatch record go back to their
 * starting state with the rest of the registry.
 */
#include "client/features/dispatch/DispatchInstall.h"

#include "client/app/QdResetRegistry.h"
#include "client/features/dispatch/DispatchHome.h"
#include "client/features/dispatch/DispatchHouse.h"
#include "client/features/dispatch/DispatchItemWindows.h"
#include "client/features/dispatch/DispatchPetDefs.h"
#include "client/features/dispatch/DispatchPlayerRecord.h"
#include "client/features/dispatch/DispatchRegistry.h"
#include "client/features/dispatch/DispatchSkillTree.h"
#include "client/features/dispatch/DispatchWindows.h"
#include "client/features/dispatch/DispatchWorldEvents.h"
#include "client/net/DispatchOutput.h"
#include "client/net/SDispatchRecord.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/state/PetInventory.h"
#include "client/uiscript/CoinChanger.h"
#include "client/uiscript/QdActiveStatus.h"
#include "client/uiscript/UIOpenStore.h"

void InstallDispatchPorts() {
  static DispatchRegistry kRegistry;
  static DispatchWorldEvents kWorldEvents;
  static DispatchSkillTree kSkillTree;
  static DispatchPetDefs kPetDefs;
  static DispatchWindows kWindows;
  static DispatchItemWindows kItemWindows;
  static DispatchPlayerRecord kPlayerRecord;
  Ports().registry = &kRegistry;
  Ports().worldEvents = &kWorldEvents;
  Ports().skillTree = &kSkillTree;
  Ports().petDefs = &kPetDefs;
  Ports().windows = &kWindows;
  Ports().itemWindow = &kItemWindows;
  Ports().player = &kPlayerRecord;
  Ports().Install(EPacketReceiver::HomeEditResult, &DispatchHome::RecvEditResult);
  Ports().Install(EPacketReceiver::HouseEditResult, &DispatchHouse::RecvEditResult);
  // The lambda drops the packet type, since RecvAnswer takes the stream alone.
  Ports().Install(EPacketReceiver::ActiveStatus,
                  [](uint16_t, Kt::Stream& packet) { QdActiveStatus::Instance().RecvAnswer(packet); });
  // Hands out the address of the same store that ReadStore fills, so no copy has to be kept in
  // step.
  UIOpenStore::Get().store = [] { return &DispatchItemWindows::OpenStore(); };
  CoinChangerSeams& coins = CoinChangerSeams::Get();
  coins.warn = [](int32_t textNo) { AddWarnDataTT(textNo, false); };
  QdResetRegistry::Instance().Add(QdResetRegistry::PET_INVENTORIES, &DestroyPetInven);
  // The flag goes back to 1 on a reset, not to 0.
  QdResetRegistry::Instance().Add(QdResetRegistry::DISPATCH_RECORD, [] { SDispatchRecord::Get().byFlag = 1; });
}
