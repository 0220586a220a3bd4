#pragma once
// Script class "DropBox" with its globals: a box of items or money on the
// ground. A value over no box (or over one removed since) answers
// neutrally.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/script/lwPoint3.h"
#include "client/script/values/lwDropBox.h"

namespace Kt {
class Stream;
}
struct lua_State;

namespace lwDropBoxMethods {

bool IsNil(const lwDropBox& self);
void SetGuid(const lwDropBox& self, lwGUID guid);
lwGUID GetGuid(const lwDropBox& self);
void SetOwnerGuid(const lwDropBox& self, lwGUID guid);
lwGUID GetOwnerGuid(const lwDropBox& self);
lwPoint3 GetPos(const lwDropBox& self);
// 0xRRGGBB; the top byte is ignored, alpha is 1.
void SetNameColor(const lwDropBox& self, uint32_t rgb);
int32_t ItemCount(const lwDropBox& self);
// A signed count byte, then per item a 16-bit value and the item record.
// All or nothing: a negative count or a short packet adds no item, puts the
// read position back and answers false.
bool AddItems(const lwDropBox& self, Kt::Stream* packet);

bool RegisterWrapper(lua_State* L);

}  // namespace lwDropBoxMethods
