/*
 * Gives every new descriptor a GUID of its own and carries it through a stream. The reader pops
 * the members in exactly the order in which the writer pushes them, so a new member must go into
 * both at the same place.
 */
#include "net/core/tagInitCoreDesc.h"

#include "base/text/Stream.h"
#include "net/core/DefaultThreadCount.h"
#include "net/core/StreamFunction.h"

tagInitCoreDesc::tagInitCoreDesc() : WorkerCount(Tesk::DefaultThreadCount()) { RegistGuid.Generate(); }

bool tagInitCoreDesc::IsComplete() const {
  return OnConnect != nullptr && OnDisconnect != nullptr && OnRecv != nullptr;
}

void tagInitCoreDesc::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(StartFlag);
  stream.Push(RegistGuid);
  BindAddr.WriteToPacket(stream);
  NatAddr.WriteToPacket(stream);
  stream.Push(TrafficLimit);
  stream.Push(Reserved);
  stream.Push(UserFlag);
  stream.Push(WorkerCount);
  stream.Push(SessionType);
  stream.Push(UserValue);
  Tesk::PushFunction(stream, OnConnect);
  Tesk::PushFunction(stream, OnDisconnect);
  Tesk::PushFunction(stream, OnRecv);
  stream.Push(RecvBodyLimit);
}

// The GUID generated by the constructor is replaced by the one in the stream, so the copy answers
// to the same registration as the original.
void tagInitCoreDesc::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(StartFlag);
  stream.Pop(RegistGuid);
  BindAddr.ReadFromPacket(stream);
  NatAddr.ReadFromPacket(stream);
  stream.Pop(TrafficLimit);
  stream.Pop(Reserved);
  stream.Pop(UserFlag);
  stream.Pop(WorkerCount);
  stream.Pop(SessionType);
  stream.Pop(UserValue);
  Tesk::PopFunction(stream, OnConnect);
  Tesk::PopFunction(stream, OnDisconnect);
  Tesk::PopFunction(stream, OnRecv);
  stream.Pop(RecvBodyLimit);
}
