#pragma once
// What the overlays over actors and the achievement notifier need of the
// rest of the client, one interface so that they stand before those parts
// do: the clocks, the pilot registry and the local player, the quest,
// party, expedition and chat clients and the personal-shop balloons. The
// defaults answer "nothing there"; the client and the tests put in their
// own.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

class CUnit;
class IActor;
class QdRenderer;

// A party or expedition listed for joining.
struct SListedGroup {
  uint8_t members = 0;
  uint8_t maxMembers = 0;
  // The join option in the top byte.
  uint32_t option = 0;
};

class QdOverlayServices {
 public:
  virtual ~QdOverlayServices() = default;

  // The millisecond tick and the application's accumulated seconds.
  virtual uint32_t NowMs();
  virtual float AppTime();

  // The actor of the pilot of a GUID, and the local player's unit and
  // actor; null when missing.
  virtual IActor* FindActor(const Kt::GUID& /*guid*/) { return nullptr; }
  virtual CUnit* PlayerUnit() { return nullptr; }
  virtual IActor* PlayerActor() { return nullptr; }

  // The quest manager holds a full-screen dialog.
  virtual bool IsInQuestDialog() { return false; }

  // Parties and expeditions listed for joining, and the requests to join.
  virtual bool FindListedParty(const Kt::GUID& /*guid*/, SListedGroup& /*out*/) { return false; }
  virtual void RequestJoinParty(const Kt::GUID& /*guid*/) {}
  virtual bool FindListedExpedition(const Kt::GUID& /*guid*/, SListedGroup& /*out*/) { return false; }
  virtual void RequestJoinExpedition(const Kt::GUID& /*guid*/) {}

  // A warning line of the chat manager.
  virtual void AddWarnData(const std::wstring& /*text*/, int32_t /*level*/, bool /*flag*/) {}

  // The title balloons of the personal shops.
  virtual void DrawVendorBalloons(QdRenderer* /*renderer*/, float /*frameTime*/) {}
};

// The services in use; the defaults until others are set. Null puts the
// defaults back; the caller keeps its object alive while it is set.
QdOverlayServices& OverlayServices();
void SetOverlayServices(QdOverlayServices* pkServices);
