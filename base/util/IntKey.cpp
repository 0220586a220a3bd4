/*
 * Fills a key from a packet, handing on Pop's success or failure.
 */
#include "base/util/IntKey.h"

#include "base/text/Stream.h"

bool IntKey::ReadFromPacket(Kt::Stream& stream) { return stream.Pop(value); }
