#pragma once
// The program-wide values of the window script layer, on the main thread:
// the last attack target, the connection line's clock and the pilot bars'
// captions, the safe the inventory safe window was opened for and the
// character whose intro movie plays. They start afresh with the script state.
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "client/uiscript/UITradeOfferRecords.h"

struct UIScriptLayerState {
  Kt::GUID lastAttackTarget;
  // ConnectedInfo: the next switch (application seconds) and the half shown.
  bool connectedInfoStarted = false;
  float connectedInfoNextSwitch = 0.0f;
  bool connectedInfoShowsMap = false;
  // The last caption of each pilot bar kind.
  std::map<int32_t, std::wstring> pilotBarCaptions;
  // Set by the script global IgnoreChannelUI; the next channel list reads
  // and clears it.
  bool ignoreChannelUI = false;
  // The inventory kind the bag window shows (icon group 200), and the
  // request that its slots recompute their cannot-equip marks.
  int32_t invViewGroup = 1;
  bool reqInvWearableUpdate = false;
  // The item number each bag slot (by window ID) showed when its
  // cannot-equip mark was last worked out; it only grows.
  std::map<std::wstring, int32_t> iconItemNoCache;
  // The offers the convert and soul-stone windows' scripts registered; they
  // only grow.
  TradeOfferTable<SConvertOffer> convertOffers;
  TradeOfferTable<SSoulStoneOffer> soulStoneOffers;
  // The store's goods group the shop shows and its class mask (0: any).
  int32_t shopViewGroup = 0;
  uint64_t shopSubOrder = 0;
  // The NPCs the safes and the guild inventory were opened through; null
  // while none was.
  Kt::GUID safeNpcGuid;
  Kt::GUID guildInvNpcGuid;
  // Selected once the intro movie ends; a second question replaces it.
  Kt::GUID introMovieCharacter;
  // The y of the get-item notice at its first use; -1 before it.
  int32_t getItemDefaultY = -1;
  // The pass-code row has grown to its text once.
  bool passCodeRowGrown = false;
};

UIScriptLayerState& UIScriptLayer();
void ResetUIScriptLayer();
