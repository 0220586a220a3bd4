/*
 * Implements the name stack interface for tests without a font or a scene: the count-down, hidden
 * state and parent node go into public fields for a test to read, and the other calls drop their
 * input or answer with a constant.
 */
#pragma once

// A name stack that draws nothing and keeps what it was told: the count-downs,
// the node it was hung under, whether it is hidden.
#include <cstdint>
#include <string>
#include <vector>

#include "client/actor/IActorNameStack.h"

class SilentNameStack : public IActorNameStack {
 public:
  float SetNameLine(const std::wstring&, float) override { return 0.0f; }
  void SetGuardianMark(uint8_t, float, float) override {}
  // True whatever the name, so callers that ask first go on as if the font existed.
  bool HasFont(const char*) const override { return true; }
  void SetGifTitle(uint16_t, float) override {}
  void SetDuelTitle(uint16_t, float) override {}
  // Appended, so repeated values stay visible in call order.
  void SetCountDown(uint16_t seconds, float) override { countDowns.push_back(seconds); }
  bool SetCustomCount(const std::wstring&, float, float) override { return true; }
  void SetShopTitle(const std::wstring&, const Kt::GUID&) override {}
  void SetGroupTitle(EGroup, const std::wstring&, const Kt::GUID&, bool) override {}
  void SetHidden(bool bHidden) override { hidden = bHidden; }
  bool HasNameLine() const override { return false; }
  float SetGuildName(const std::wstring&, const NiColorA&, float) override { return 0.0f; }
  void SetGuildMark(uint8_t, uint8_t, float, float) override {}
  void RemoveGuild() override {}
  void SetAchievementTitle(const SAchievementTitle&, float) override {}
  void RemoveAchievementTitle() override {}
  bool GetNameLinePosition(NiPoint3&) const override { return false; }
  bool IsQuestDialogOpen() const override { return false; }
  void HangUnder(NiNode* pkNode) override { hungUnder = pkNode; }
  std::vector<uint16_t> countDowns;
  // A plain pointer without a reference: usable only while the node lives.
  NiNode* hungUnder = nullptr;
  bool hidden = false;
};
