#include "client/script/actor/lwDropBoxMethods.h"

#include <memory>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdXmlLoader.h"
#include "client/world/objects/IWorld.h"
#include "rules/units/QdGroundItemBox.h"

#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/script/LuaClass.h"
#include "client/script/action/ScriptMadeObjects.h"
#include "client/script/lwPacket.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/script/values/lwPilot.h"
#include "client/world/effects/QdDropBox.h"
#include "engine/system/NiLogger.h"

namespace lwDropBoxMethods {

namespace {

lwDropBox BoxOf(QdIWorldObject* object) { return lwDropBox(dynamic_cast<QdDropBox*>(object)); }

int ToDropBox(lua_State* L) {
  lua_tinker::push(L, BoxOf(actorscript::WorldObjectAt(L, 1)));
  return 1;
}

int PilotToDropBox(lua_State* L) {
  const lwPilot* pilot = lua_tinker::FindSelf<lwPilot>(L, 1);
  const QdPilot* full = pilot != nullptr ? dynamic_cast<QdPilot*>(pilot->Get()) : nullptr;
  lua_tinker::push(L, BoxOf(full != nullptr ? full->GetWorldObject() : nullptr));
  return 1;
}

// A new box is held for the script until the world takes it (which ends
// the hold) or the script state closes: a box never handed to the world is
// freed at the close. A new object of the loader that is no drop box is
// dropped at once: the script gets null and could never reach it.
void EndScriptHold(const void* made) { static_cast<QdDropBox*>(const_cast<void*>(made))->DecRefCount(); }

lwDropBox KeepBox(QdIXmlObject* made, bool owned) {
  auto* box = dynamic_cast<QdDropBox*>(made);
  if (box == nullptr && owned) std::unique_ptr<QdIXmlObject> drop(made);
  if (box != nullptr && owned) {
    box->IncRefCount();
    ScriptMadeObjects::Instance().Add(box, &EndScriptHold);
  }
  return lwDropBox(box);
}

lwDropBox NewDropBox(const char* id) {
  QdXmlLoader* loader = QdXmlLoader::Get();
  bool owned = false;
  return loader != nullptr && id != nullptr ? KeepBox(loader->CreateObject(id, nullptr, owned), owned) : lwDropBox();
}

lwDropBox NewDropBoxFromFile(const char* path) {
  QdXmlLoader* loader = QdXmlLoader::Get();
  bool owned = false;
  return loader != nullptr && path != nullptr ? KeepBox(loader->CreateObjectFromFile(path, nullptr, owned), owned)
                                              : lwDropBox();
}

int ConstructDropBox(lua_State* L) {
  const lwDropBox* found = lua_tinker::FindSelf<lwDropBox>(L, 2);
  lua_tinker::push(L, found != nullptr ? *found : BoxOf(actorscript::WorldObjectAt(L, 2)));
  return 1;
}

// The script's own packet is read in place: its read position is the one
// that moves, and the value keeps its packet.
int AddItemsCall(lua_State* L) {
  const lwDropBox* self = lua_tinker::Self<lwDropBox>(L, 1);
  const lwPacket* packet = lua_tinker::FindSelf<lwPacket>(L, 2);
  lua_pushboolean(L, AddItems(*self, packet != nullptr ? packet->GetPacket() : nullptr));
  return 1;
}

}  // namespace

bool IsNil(const lwDropBox& self) { return self.IsNil(); }

void SetGuid(const lwDropBox& self, lwGUID guid) {
  if (self.Get() != nullptr) self.Get()->SetGuid(guid.GetGUID());
}

lwGUID GetGuid(const lwDropBox& self) { return self.Get() != nullptr ? lwGUID(self.Get()->GetGuid()) : lwGUID(); }

void SetOwnerGuid(const lwDropBox& self, lwGUID guid) {
  if (self.Get() != nullptr) self.Get()->SetOwnerGuid(guid.GetGUID());
}

lwGUID GetOwnerGuid(const lwDropBox& self) {
  return self.Get() != nullptr ? lwGUID(self.Get()->GetOwnerGuid()) : lwGUID();
}

lwPoint3 GetPos(const lwDropBox& self) {
  return self.Get() != nullptr ? lwPoint3(self.Get()->GetWorldTranslate()) : lwPoint3();
}

void SetNameColor(const lwDropBox& self, uint32_t rgb) {
  if (self.Get() != nullptr) self.Get()->SetNameColor(rgb);
}

int32_t ItemCount(const lwDropBox& self) {
  return self.Get() != nullptr ? static_cast<int32_t>(self.Get()->Items().size()) : 0;
}

// The count is a signed byte, so at most 127 items; a packet shorter than
// it announces still gives that many, as its failed reads leave them.
bool AddItems(const lwDropBox& self, Kt::Stream* stream) {
  if (self.Get() == nullptr || stream == nullptr) return false;
  int8_t count = 0;
  stream->Pop(count);
  NiLogger(12, "[lwDropBox] AddItems, %d item added\n", count);
  std::vector<QdBase_Item>& held = self.Get()->Items();
  for (int8_t i = 0; i < count; ++i) {
    uint16_t unused = 0;
    stream->Pop(unused);
    QdBase_Item item;
    item.ReadFromPacket(*stream);
    held.push_back(item);
  }
  return true;
}

int32_t GetAbil(const lwDropBox& self, int32_t type) {
  return self.Get() != nullptr ? self.Get()->GetAbil(static_cast<uint16_t>(type)) : 0;
}

bool IsMoney(const lwDropBox& self) { return self.Get() != nullptr && self.Get()->IsMoney(); }

// The box takes the item's name and model; a number without definition
// changes nothing.
void SetItemNum(const lwDropBox& self, int32_t itemNo) {
  if (self.Get() != nullptr) self.Get()->SetItemNum(itemNo);
}

bool IsMine(const lwDropBox& self) {
  const QdPilot* pilot = self.Get() != nullptr ? self.Get()->GetPilot() : nullptr;
  const auto* ground = pilot != nullptr ? dynamic_cast<const QdGroundItemBox*>(pilot->GetUnit()) : nullptr;
  const CUnit* player = Kt::TSingleton<QdPilotMan>::Instance().GetPlayerUnit();
  if (ground == nullptr || IWorld::GetCurrent() == nullptr || player == nullptr) return false;
  return ground->IsOwner(player->GetID());
}

bool TransitAction(const lwDropBox& self, const char* name) {
  return self.Get() != nullptr && name != nullptr && self.Get()->TransitAction(name);
}

// Starts the flight to the target at the world's time; the box draws the
// height. Always false.
bool SetOfferer(const lwDropBox& self, lwGUID offerer, lwPoint3 target) {
  QdDropBox* box = self.Get();
  if (box == nullptr) return false;
  const IWorld* world = IWorld::GetCurrent();
  box->SetOfferer(offerer.GetGUID(), target(), 0.0f, world != nullptr ? world->GetAccumTime() : 0.0f);
  return false;
}

bool RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "NewDropBox", &NewDropBox);
  lua_tinker::def(L, "NewDropBoxFromFile", &NewDropBoxFromFile);
  lua_register(L, "ToDropBox", &ToDropBox);
  lua_register(L, "PilotToDropBox", &PilotToDropBox);
  lua_tinker::ClassChain<lwDropBox>(L, "DropBox")
      .SetCall(&ConstructDropBox)
      .AddFunction<&SetGuid>("SetGuid")
      .AddFunction<&GetGuid>("GetGuid")
      .AddFunction<&SetOwnerGuid>("SetOwnerGuid")
      .AddFunction<&GetOwnerGuid>("GetOwnerGuid")
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&ItemCount>("ItemCount")
      .AddFunction<&SetNameColor>("SetNameColor")
      .AddFunction<&GetPos>("GetPos")
      .AddFunction<&TransitAction>("TransitAction")
      .AddFunction<&SetItemNum>("SetItemNum")
      .AddFunction<&IsMine>("IsMine")
      .AddFunction<&SetOfferer>("SetOfferer")
      .AddFunction<&IsMoney>("IsMoney")
      .AddFunction<&GetAbil>("GetAbil");
  lua_tinker::AddRawMethod<lwDropBox>(L, "AddItems", &AddItemsCall);
  return true;
}

}  // namespace lwDropBoxMethods
