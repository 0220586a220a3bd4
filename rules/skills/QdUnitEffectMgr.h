#pragma once
// The effects lying on one unit and the abilities they add: effects by key
// (the effect number, or the item number of an item effect), how a new
// effect meets one of its family, and the packet record of the list.
#include <cstdint>
#include <map>

#include "rules/skills/CEffect.h"
#include "rules/units/CAbilObject.h"

namespace Kt {
class Stream;
}

class QdUnitEffectMgr : public CAbilObject {
 public:
  using CONT_EFFECT = std::map<int32_t, CEffect*>;

  // Bits of AddEffect's result byte.
  static constexpr uint8_t kCreated = 0x01;
  static constexpr uint8_t kSuperseded = 0x04;
  static constexpr uint8_t kRestarted = 0x08;
  static constexpr uint8_t kKept = 0x10;
  // Arguments of the create record.
  static constexpr int32_t kSupersededKey = 16;
  static constexpr int32_t kCarriedValue = 17;
  static constexpr int32_t kAcceptKey = 401;

  // A position in the walk: ordinary effects by key, then item effects.
  struct SIterator {
    CONT_EFFECT::const_iterator pos;
    bool itemPhase = false;
  };

  QdUnitEffectMgr() = default;
  QdUnitEffectMgr(const QdUnitEffectMgr&) = delete;
  QdUnitEffectMgr& operator=(const QdUnitEffectMgr&) = delete;
  ~QdUnitEffectMgr() override { Clear(); }

  void Clear();
  // Null when refused; a weaker effect never replaces a stronger one of its
  // family. A superseded key is stored in the caller's record (argument 16).
  CEffect* AddEffect(SEffectCreateInfo& info, uint8_t& result);
  // By key, or an item effect by its effect number.
  bool DeleteEffect(int32_t key);
  CEffect* GetEffect(int32_t key) const;
  CEffect* FindEffect(int32_t key, bool sameFamily) const;
  // An effect of that number (or its family) whose start on the game clock
  // is still to come, in the walk's order.
  CEffect* FindPendingEffect(int32_t effectNo, bool sameFamily) const;
  CEffect* FindItemEffect(int32_t key, bool sameFamily) const;
  CEffect* FindItemEffectByNo(int32_t effectNo, bool sameFamily) const;
  bool IsItemEffect(int32_t key, bool unused) const;
  int EffectCount() const { return static_cast<int>(m_kEffect.size()); }

  void FirstEffect(SIterator& it) const { it = {m_kEffect.begin(), false}; }
  void FirstItemEffect(SIterator& it) const { it = {m_kItemEffect.begin(), true}; }
  CEffect* NextEffect(SIterator& it) const;

  void WriteToPacket(Kt::Stream& stream, bool summary);
  // Never fails as a whole: true.
  bool ReadFromPacket(Kt::Stream& stream, bool summary);

  // The saved effects (save kinds 1 and 2) that fit the buffer; their count.
  int32_t SaveToDB(uint8_t* buffer, int32_t size);
  // Adds the effects of a saved blob to those present.
  void LoadFromDB(const uint8_t* data, int32_t length);

  // Told of each effect before it goes back to its pool, so that holders
  // outside the rules (script values) can let go of it.
  using EffectGone = void (*)(const CEffect* effect);
  static void SetEffectGoneHook(EffectGone gone);

  CONT_EFFECT& GetContainer(uint8_t type) { return type == CItemEffect::kItemEffectType ? m_kItemEffect : m_kEffect; }
  int32_t GetAcceptKey() const { return m_iAcceptKey; }
  void SetAcceptKey(int32_t key) { m_iAcceptKey = key; }
  void SetClearEffectPending(bool pending) { m_bClearEffectPending = pending; }
  void SetClearCursePending(bool pending) { m_bClearCursePending = pending; }
  void SetDamaged(bool damaged) { m_bDamaged = damaged; }
  bool IsClearEffectPending() const { return m_bClearEffectPending; }
  bool IsClearCursePending() const { return m_bClearCursePending; }
  bool IsDamaged() const { return m_bDamaged; }

 private:
  static void ReturnToPool(CEffect* effect);
  // The item number an item-type effect travels with (0, and logged, when
  // there is none).
  static int32_t WrittenItemNo(const CEffect* effect, const char* function);
  // 0, or the error code that ended the records; loaded counts the records.
  int32_t LoadVersion1(Kt::Stream& stream, int& loaded);
  int32_t LoadVersion2(Kt::Stream& stream, int& loaded, bool& stopped);
  void AddSaved(uint8_t type, int32_t effectNo, const int32_t* itemNo, int32_t elapsed,
                const Kt::TimeStamp& expire);

  CONT_EFFECT m_kEffect;
  CONT_EFFECT m_kItemEffect;
  bool m_bClearEffectPending = false;
  bool m_bClearCursePending = false;
  bool m_bDamaged = false;
  int32_t m_iAcceptKey = 0;
};
