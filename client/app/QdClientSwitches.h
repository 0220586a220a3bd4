#pragma once
// The program-wide switches the client configuration fills (read from every
// thread; scripts and the device dialog change some while the client runs).
// Values before the configuration is read are the keys' defaults. The
// add-unit switch is the pilot registry's g_iUseAddUnitThread, the actors'
// frame skipping QdActor::VariableActorUpdate.
#include <atomic>
#include <cstdint>
#include <string>

struct QdClientSwitches {
  std::atomic<bool> bUsePack{false};
  std::atomic<bool> bUseExtraPack{false};
  std::atomic<bool> bUseFindFirstLocal{false};
  std::atomic<bool> bSound{true};
  std::atomic<bool> bUseDirectInput{false};
  std::atomic<bool> bUseNewClone{true};
  // The copy the actor-manager pool reads, and whether the pool is used.
  std::atomic<bool> bUseNewCloneForPool{true};
  std::atomic<bool> bUseAMPool{true};
  std::atomic<bool> bSendSmallArea{true};
  std::atomic<bool> bDrawCircleShadow{true};
  std::atomic<bool> bUseBatchRender{true};
  std::atomic<bool> bUseMTSGU{false};
  std::atomic<bool> bColorShadow{true};
  std::atomic<bool> bUseActorControllerUpdateOptimize{true};
  std::atomic<bool> bUseProjectionShadow{false};
  std::atomic<bool> bUseUIOffscreenRendering{true};
  std::atomic<bool> bUseCoupleUI{true};
  std::atomic<int32_t> iSideJobBoardMoveCost{50};
  std::atomic<bool> bUseLoginFailExit{true};
  std::atomic<int32_t> iHiddenDamageStage{20};
  std::atomic<bool> bUseImportActionData{false};
  std::atomic<int32_t> iUseBugTrap{0};
  std::atomic<float> fWeaponSize{10000.0f};
  std::atomic<int32_t> iOutPutDebugLevel{0};
  std::atomic<bool> bPhysXDebug{false};
  // The world's level-of-detail level the scripts set.
  std::atomic<int32_t> iWorldLODLevel{0};
  std::atomic<bool> bShowCharacterPosition{false};
  std::atomic<bool> bShowChannel{false};
  std::atomic<int32_t> iUseDebugConsole{0};
  // Scripts may hand packets to the received-packet queue (developers only).
  std::atomic<bool> bAllowTestPackets{false};
  // The developers' world keys (run mode, reloads, statistics, Control-click
  // picks); off for players.
  std::atomic<bool> bDebugEnabled{false};
  // Scripts switch the planar occluders' test off and on.
  std::atomic<bool> bOcclusionCulling{true};
  // Texts are written once, by the application's construction.
  std::wstring kFinishLinkURL;
  std::wstring kRankingURL;
  std::wstring kPromotionURL;
  std::wstring kPassportURL;
};

QdClientSwitches& ClientSwitches();
