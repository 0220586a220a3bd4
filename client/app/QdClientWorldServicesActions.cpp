/*
 * Forwards a named world action, with its object, integer argument and packet, to
 * lwWorldActionObject and returns that call's result unchanged.
 */
#include "client/app/QdClientWorldServices.h"
#include "client/script/world/lwWorldActionObject.h"

bool QdClientWorldServices::CallWorldAction(const std::string& kFunction, QdWorldActionObject& kAction,
                                            int32_t iArgument, Kt::Stream* pkPacket) {
  return lwWorldActionObject::CallFunction(kFunction, kAction, iArgument, pkPacket);
}
