#include "engine/scene/NiNIFStreamThreadProcedure.h"

#include "engine/scene/NiNIFStream.h"

unsigned int NiNIFStreamThreadProcedure::ThreadProcedure(NiThread*) { return m_pkStream->BackgroundLoadRun(); }
