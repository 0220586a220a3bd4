#pragma once
// Script class "Puppet" with its globals: a map's animated world-event
// object. Only objects that are puppets become values; a value over none
// (or over one removed since) answers neutrally.
struct lua_State;

namespace lwPuppetMethods {

bool RegisterWrapper(lua_State* L);

}  // namespace lwPuppetMethods
