#pragma once
// The box answers' community port: the couple answers go to the couple
// requests and giving the emporia up to the guild's emporia functions, two
// libraries that stand above the window script layer and each other.
#include "client/uiscript/IUICommunityPort.h"

class ProgramCommunityPort : public IUICommunityPort {
 public:
  // Installs the program's port in the feature ports.
  static void Install();

  void SendAnsCouple(const Kt::GUID& owner, int32_t answer, int32_t kind) override;
  void SendBreakCouple() override;
  void SendWarpCouple() override;
  void SendAnsSweetHeartQuest(const Kt::GUID& owner, int32_t answer, int32_t value) override;
  void SendAnsCoupleQuest24(const Kt::GUID& owner, int32_t answer, int32_t value) override;
  void EmporiaGiveUp() override;
};
