#pragma once
// The current content mode (a PvP game or an emporia battle): at most one
// lives, reached through g_pkContents, which its constructor sets and its
// destructor clears. The PvP feature derives its contents from it.
#include <cstdint>

class CUnit;

namespace Kt {
class GUID;
class Stream;
}  // namespace Kt

class QdContentsBase {
 public:
  QdContentsBase();
  virtual ~QdContentsBase();
  QdContentsBase(const QdContentsBase&) = delete;
  QdContentsBase& operator=(const QdContentsBase&) = delete;

  // The kind mask the content answers for (0 for the base).
  virtual uint16_t GetKind() const { return 0; }
  // Reads the rest of a packet of one of its types.
  virtual void ProcessPacket(uint16_t type, Kt::Stream& packet) = 0;
  // A unit's hit points and a unit's mana points (with its ability 7023)
  // changed; a content that shows them overrides these.
  virtual void OnHpChange(CUnit& /*unit*/, int32_t /*oldValue*/, int32_t /*newValue*/) {}
  virtual void OnMpChange(const Kt::GUID& /*unit*/, int32_t /*abil7023*/, int32_t /*newValue*/) {}

  // The state word; 0 while idle.
  uint32_t GetStatus() const { return status_; }

 protected:
  void SetStatus(uint32_t status) { status_ = status; }

 private:
  uint32_t status_ = 0;
};

extern QdContentsBase* g_pkContents;
