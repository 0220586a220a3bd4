#pragma once
// The body of a stream's background load thread: runs the load of its
// stream.
#include "engine/system/NiThreadProcedure.h"

class NiNIFStream;

class NiNIFStreamThreadProcedure : public NiThreadProcedure {
 public:
  explicit NiNIFStreamThreadProcedure(NiNIFStream* pkStream) : m_pkStream(pkStream) {}
  unsigned int ThreadProcedure(NiThread* pkThread) override;

 private:
  NiNIFStream* m_pkStream;
};
