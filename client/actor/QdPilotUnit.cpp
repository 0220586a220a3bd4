#include <cstdint>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilot.h"
#include "client/actor/PilotClassRules.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

QdTotalObjectMgr& PilotUnitFactory() { return Kt::TSingleton<QdTotalObjectMgr>::Instance(); }

unsigned int Address(const void* pointer) { return static_cast<unsigned int>(reinterpret_cast<uintptr_t>(pointer)); }

}  // namespace

QdPilot::~QdPilot() {
  m_pkWorldObject = nullptr;
  if (m_pkUnit == nullptr) return;
  NiLogger(12, "[QdPilot] %s pilot(%#X) is destroying\n", MB(m_pkUnit->GetID().str()).c_str(), Address(m_pkUnit));
  ReleaseUnit(m_pkUnit);
  m_pkUnit = nullptr;
}

void QdPilot::ReleaseUnit(CUnit* unit) {
  PilotUnitFactory().UnRegistUnit(unit);
  PilotUnitFactory().ReleaseUnit(unit);
}

void QdPilot::SetUnit(CUnit* unit) {
  if (unit == nullptr) {
    client::AssertLine("QdPilot::SetUnit", __LINE__, "pkUnit");
    return;
  }
  const std::string newGuid = MB(unit->GetID().str());
  if (unit == m_pkUnit) {
    client::AssertLine("QdPilot::SetUnit", __LINE__, "pkOldUnit != pkUnit");
    NiLogger(8, "[QdPilot] SetUnit %s(%#X) who has same unit\n", newGuid.c_str(), Address(unit));
    return;
  }
  if (m_pkUnit != nullptr) {
    const std::string oldGuid = MB(m_pkUnit->GetID().str());
    if (m_pkUnit->GetID() == unit->GetID()) {
      NiLogger(12, "[QdPilot] SetUnit %s(%#X) -> %s(%#X) - same GUID\n", oldGuid.c_str(), Address(m_pkUnit),
               newGuid.c_str(), Address(unit));
    } else {
      NiLogger(12, "[QdPilot] SetUnit %s(%#X) -> %s(%#X)\n", oldGuid.c_str(), Address(m_pkUnit), newGuid.c_str(),
               Address(unit));
    }
    ReleaseUnit(m_pkUnit);
  }
  PilotUnitFactory().RegistUnit(unit);
  m_pkUnit = unit;
}

QdPilot* QdPilot::SetWorldObject(QdIWorldObject* worldObject) {
  m_pkWorldObject = worldObject;
  return this;
}

Kt::GUID QdPilot::GetGuid() const {
  if (m_pkUnit != nullptr) return m_pkUnit->GetID();
  client::AssertLine("QdPilot::GetGuid", __LINE__, "QdPilot::GetGuid() Unit is NULL");
  return Kt::GUID::NullData();
}

std::wstring QdPilot::GetName() const { return m_pkUnit != nullptr ? m_pkUnit->GetName() : std::wstring(); }

IActionActor* QdPilot::GetActor() const { return dynamic_cast<QdActor*>(m_pkWorldObject); }

void QdPilot::SetAbil(uint16_t type, int32_t value) {
  if (m_pkUnit != nullptr) m_pkUnit->SetAbil(type, value, false, false);
}

int32_t QdPilot::GetBaseClassID(int32_t classNo) const {
  if (classNo == -1) classNo = GetAbil(2);
  return ::GetBaseClassID(classNo, m_pkUnit != nullptr && m_pkUnit->UnitType() == UT_SUMMONED);
}

bool QdPilot::IsCorrectClass(int32_t classNo, bool strict) const { return ::IsCorrectClass(GetAbil(2), classNo, strict); }
