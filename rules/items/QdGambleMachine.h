#pragma once
// The program-wide gamble machine: every call reaches the definitions under
// the wrapper's reader/writer lock, the write side only for reading a new
// record. Reach it through Kt::TSingleton<QdGambleMachine>.
#include "base/log/TWrapper.h"
#include "rules/items/QdGambleMachineImpl.h"

class QdGambleMachine : public TWrapper<QdGambleMachineImpl> {
 public:
  using CONT_ITEM = QdGambleMachineImpl::CONT_ITEM;
  using CONT_DISPLAY = QdGambleMachineImpl::CONT_DISPLAY;

  void WriteToPacket(Kt::Stream& stream);
  bool ReadFromPacket(Kt::Stream& stream);
  // The drawn entry stays with the machine's caller side: only the items
  // and the grade come out.
  Kt::HRESULT Gamble(uint8_t groupKey, CONT_ITEM& items, int32_t family, uint8_t& grade);
  Kt::HRESULT GambleRoulette(uint8_t groupKey, CONT_ITEM& items, CONT_DISPLAY& display, int32_t family, uint8_t& grade);
  Kt::HRESULT GambleMixup(int32_t ruleNo, CONT_ITEM& items, CONT_DISPLAY& display, int32_t family, uint8_t& grade);
  bool GetGroupCost(int32_t groupKey, int32_t& cost);
  int32_t GetGradePoint(int32_t grade);
  bool HasMixRule(int32_t ruleNo);
  int32_t GetMaxMixCount();
  bool FindMixCount(int32_t n, int32_t& out);
  bool HasMixGroups(int32_t family);
  void CopyGroups(QdGambleMachineImpl::CONT_GROUP& out, int32_t family);
  void CopyBundles(QdGambleMachineImpl::CONT_BUNDLE& out);
  void CopyMixRules(QdGambleMachineImpl::CONT_MIX_RULE& out);
  void CopyGradePoints(QdGambleMachineImpl::CONT_GRADE_POINT& out);
};
