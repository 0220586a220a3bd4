/*
 * Hands the picker and the start of the pick-up to the bound box; the catch needs the current
 * world's accumulated time as its starting point.
 */
#include "client/features/dispatch/DispatchDropBox.h"

#include "client/world/effects/QdDropBox.h"
#include "client/world/objects/IWorld.h"

void DispatchDropBox::SetPickerGuid(const Kt::GUID& picker) { m_pkBox->SetOwnerGuid(picker); }

void DispatchDropBox::PlayOpen(IDispatchActor&) {
  const IWorld* world = IWorld::GetCurrent();
  if (world != nullptr) m_pkBox->Catch(world->GetAccumTime());
}

std::string DispatchDropBox::GetSoundId() { return m_pkBox->GetCatchSound(); }
