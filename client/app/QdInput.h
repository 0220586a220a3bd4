#pragma once
// One input event for the input observers: a local key, button or axis
// (with the pilot of the local player) or a remote packet nobody took.
#include <cstdint>

#include "base/text/GUID.h"
#include "client/app/NiActionData.h"

namespace Kt {
class Stream;
}

class QdInput {
 public:
  static constexpr uint32_t LOCAL_KEY_FIRST = 1001;
  static constexpr uint32_t ACTION_KEY_FIRST = 3001;
  static constexpr uint32_t LOCAL_KEY_LAST = 99999;
  static constexpr uint32_t REMOTE_KEY_FIRST = 100001;
  static constexpr uint32_t REMOTE_KEY_LAST = 999999;

  const Kt::GUID& GetPilotGuid() const { return m_kPilot; }
  void SetPilotGuid(const Kt::GUID& kPilot) { m_kPilot = kPilot; }
  bool IsPressed() const { return m_bPressed; }
  void SetPressed(bool bPressed) { m_bPressed = bPressed; }
  const NiActionData& GetActionData() const { return m_kActionData; }
  // A copy of the six values of a reported record.
  void SetActionData(const NiActionData& kData) { m_kActionData = kData; }
  uint32_t GetUKey() const { return m_uiUKey; }
  void SetUKey(uint32_t uiKey) { m_uiUKey = uiKey; }
  Kt::Stream* GetPacket() const { return m_pkPacket; }
  void SetPacket(Kt::Stream* pkPacket) { m_pkPacket = pkPacket; }

  bool IsLocalKey() const { return m_uiUKey >= LOCAL_KEY_FIRST && m_uiUKey <= LOCAL_KEY_LAST; }
  bool IsActionKey() const { return m_uiUKey >= ACTION_KEY_FIRST && m_uiUKey <= LOCAL_KEY_LAST; }
  bool IsRemoteKey() const { return m_uiUKey >= REMOTE_KEY_FIRST && m_uiUKey <= REMOTE_KEY_LAST; }

 private:
  Kt::GUID m_kPilot;
  bool m_bPressed = false;
  NiActionData m_kActionData;
  uint32_t m_uiUKey = 0;
  Kt::Stream* m_pkPacket = nullptr;
};
