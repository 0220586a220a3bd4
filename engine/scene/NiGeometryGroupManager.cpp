/*
 * Sets and clears the static manager pointer and gives the group operations default answers. None
 * of these touch their arguments, so null is accepted throughout. A caller learns from null or
 * false that nothing was done, while any group at all counts as empty.
 */
#include "engine/scene/NiGeometryGroupManager.h"

NiGeometryGroupManager* NiGeometryGroupManager::ms_pkManager = nullptr;

NiGeometryGroupManager::NiGeometryGroupManager() { ms_pkManager = this; }

NiGeometryGroupManager::~NiGeometryGroupManager() { ms_pkManager = nullptr; }

NiGeometryGroup* NiGeometryGroupManager::CreateGroup(GroupKind) { return nullptr; }

bool NiGeometryGroupManager::DestroyGroup(NiGeometryGroup*) { return false; }

bool NiGeometryGroupManager::IsGroupEmpty(NiGeometryGroup*) const { return true; }

bool NiGeometryGroupManager::AddObjectToGroup(NiGeometryGroup*, NiGeometryData*) { return false; }

bool NiGeometryGroupManager::AddObjectToGroup(NiGeometryGroup*, NiGeometryData*, NiSkinInstance*) { return false; }

bool NiGeometryGroupManager::RemoveObjectFromGroup(NiGeometryData*) { return false; }

bool NiGeometryGroupManager::RemoveObjectFromGroup(NiGeometryData*, NiSkinInstance*) { return false; }
