/*
 * Lets scripts read and set the current progress map node and fetch the map thumbnail's name and
 * size, all from the shared QdProgressMap and only while a world exists.
 */
#include "base/text/Stream.h"
#include "client/features/progressmap/QdProgressMap.h"
#include "client/script/LuaClass.h"
#include "client/script/world/lwWorld.h"
#include "client/world/objects/ClientServices.h"

namespace {

constexpr uint16_t kPartyProgress = 21351;

}  // namespace

void lwWorld::RegisterProgressMapMethods(lua_State* L) {
  lua_tinker::AddMethod<lwWorld>(L, "GetCurProgress", &lwWorld::GetCurProgress);
  lua_tinker::AddMethod<lwWorld>(L, "SetCurProgress", &lwWorld::SetCurProgress);
  lua_tinker::AddMethod<lwWorld>(L, "GetMapThumbnailImgName", &lwWorld::GetMapThumbnailImgName);
  lua_tinker::AddMethod<lwWorld>(L, "GetMapThumbnailImgSize", &lwWorld::GetMapThumbnailImgSize);
}

int32_t lwWorld::GetCurProgress() const { return World() != nullptr ? QdProgressMap::Get().GetCurrent() : 0; }

void lwWorld::SetCurProgress(int32_t iNode) {
  if (World() == nullptr) return;
  // The local map changes first, then the same node goes out in a packet.
  QdProgressMap::Get().SetCurrent(iNode, false);
  Kt::Stream kPacket(kPartyProgress);
  kPacket.Push(iNode);
  client::SendPacket(kPacket);
}

lwWString lwWorld::GetMapThumbnailImgName() const {
  if (World() == nullptr) return lwWString();
  std::wstring kPath = QdProgressMap::Get().GetDesc().kImagePath;
  const size_t uiAt = kPath.rfind(L".tga");
  // Puts "_a" before the last three characters of the stem: "map001.tga" becomes "map_a001.tga". A
  // stem under three characters is left alone, as uiAt - 3 would wrap around.
  if (uiAt != std::wstring::npos && uiAt >= 3) kPath.insert(uiAt - 3, L"_a");
  return lwWString(kPath);
}

lwPoint2 lwWorld::GetMapThumbnailImgSize() const {
  if (World() == nullptr) return lwPoint2();
  const tagProgressMapDesc& kDesc = QdProgressMap::Get().GetDesc();
  return lwPoint2(kDesc.iW, kDesc.iH);
}
