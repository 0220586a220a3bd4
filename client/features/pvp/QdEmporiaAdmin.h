#pragma once
// The emporia administrator NPC: its two answers (30815 the talk, 30806 a
// change's result), the requests its dialog scripts send, and what they read
// of the emporia data the talk left in the window data registry.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "client/features/pvp/QdUIData_EmporiaAdmin.h"

namespace Kt {
class Stream;
}
struct lua_State;

class QdEmporiaAdmin {
 public:
  // The calculator's kind for the weeks of a function.
  static constexpr int32_t kCalculatorKind = 8;

  static QdEmporiaAdmin& Instance();

  // 30815 and 30806; false for other types.
  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket);

  void SendTalk(const Kt::GUID& kNpc) const;
  // Kind 1 with the function alone: the building goes.
  void SendDestruct(uint16_t usFunction, const Kt::GUID& kNpc) const;
  // Kind 0: whether others may enter; nothing when it is so already.
  void SendEntryOpen(uint8_t byState, const Kt::GUID& kNpc) const;

  // Kind 1 with the function and the weeks paid: it is built or kept.
  void SendEmporiaFunctionRequest(uint16_t usFunction, const Kt::GUID& kNpc, uint16_t usWeeks) const;

  bool IsFunctionCreated(uint16_t usFunction) const;
  // Whether the guild's emporia, at its grade, may build the function, and
  // at what unit cost (0 when it may not).
  bool GradeBuildCost(int32_t iFunction, int64_t& i64Cost) const;
  // The grades 1 and 2 that may build the function, "1/2" when both.
  std::wstring BuildGradesText(int32_t iFunction) const;
  bool IsEntryOpen() const;
  // The guild owns an emporia, and the talk said it owns this one.
  bool IsGuildOwner() const;
  // The building's name, its remaining time; empty when it is not built.
  std::wstring FunctionText(uint16_t usFunction) const;

  // The data the last talk left; null when there is none.
  const QdUIData_EmporiaAdmin* GetData() const { return Data(); }
  void Clear();

 private:
  QdEmporiaAdmin() = default;
  void OnTalk(Kt::Stream& kPacket);
  void OnResult(Kt::Stream& kPacket);
  void OnFunctionResult(const Kt::GUID& kNpc, Kt::Stream& kPacket);
  static QdUIData_EmporiaAdmin* Data();
};

// The administrator's dialog script functions.
void RegisterEmporiaAdminScript(lua_State* L);
