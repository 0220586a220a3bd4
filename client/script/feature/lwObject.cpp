#include "client/script/feature/lwObject.h"

#include "client/script/LuaClass.h"
#include "client/script/feature/QdIScriptObject.h"
#include "engine/scene/NiNode.h"

namespace {

int GetActorOrNil(lua_State* L) {
  const lwActor kActor = lua_tinker::Self<lwObject>(L, 1)->GetActor();
  if (kActor.IsNil())
    lua_pushnil(L);
  else
    lua_tinker::PushValue(L, kActor);
  return 1;
}

}  // namespace

bool lwObject::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwObject>(L, "Object")
      .SetConstructor<lua_tinker::Handle<QdIScriptObject>>()
      .AddMethod("IsNil", &lwObject::IsNil)
      .AddMethod("GetObject", &lwObject::GetObject)
      .AddMethod("GetAttactedObjectPos", &lwObject::GetAttactedObjectPos)
      .AddMethod("SetAttachedObject", &lwObject::SetAttachedObject)
      .AddMethod("GetParentGroupGUID", &lwObject::GetParentGroupGUID)
      .AddMethod("GetVerticalLocation", &lwObject::GetVerticalLocation)
      .AddMethod("GetRidingObjectPosition", &lwObject::GetRidingObjectPosition)
      .AddMethod("Break", &lwObject::Break);
  lua_tinker::AddRawMethod<lwObject>(L, "GetActor", &GetActorOrNil);
  return true;
}

lwPoint3 lwObject::GetAttactedObjectPos() const {
  const NiAVObject* pkNode = m_pkObject != nullptr ? m_pkObject->GetAttachedNode() : nullptr;
  return pkNode != nullptr ? lwPoint3(pkNode->GetWorldTranslate()) : lwPoint3(-1.0f, -1.0f, -1.0f);
}

void lwObject::SetAttachedObject(const char* pcName) {
  NiNode* pkRoot = m_pkObject != nullptr ? m_pkObject->GetWorldSceneRoot() : nullptr;
  if (pkRoot == nullptr || pcName == nullptr) return;
  NiAVObject* pkNode = pkRoot->FindByName(NiFixedString(pcName));
  if (pkNode == nullptr) return;
  pkNode->SetAppCulled(true);
  m_pkObject->SetAttachedNode(pkNode);
}

lwActor lwObject::GetActor() const { return lwActor(m_pkObject != nullptr ? m_pkObject->GetActor() : nullptr); }

lwGUID lwObject::GetParentGroupGUID() const {
  return m_pkObject != nullptr ? lwGUID(m_pkObject->GetParentGroupGUID()) : lwGUID();
}

int32_t lwObject::GetVerticalLocation() const { return m_pkObject != nullptr ? m_pkObject->GetVerticalLocation() : 0; }

lwPoint3 lwObject::GetRidingObjectPosition(float fTime) const {
  return m_pkObject != nullptr ? lwPoint3(m_pkObject->GetRidingObjectPosition(fTime)) : lwPoint3();
}

void lwObject::Break() {
  if (m_pkObject != nullptr && (m_pkObject->GetObjectFlags() & QdIScriptObject::kBreakableFlag) != 0)
    m_pkObject->Break();
}
