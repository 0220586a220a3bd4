/*
 * Ends a script's borrowing of a packet on destruction, and makes heap copies that a script packet
 * can own.
 */
#include "client/net/ScriptPacketLoan.h"

#include "base/text/Stream.h"
#include "client/script/ScriptBorrowRegistry.h"

ScriptPacketLoan::~ScriptPacketLoan() { ScriptBorrowRegistry::Leave(&packet_); }

lwPacket OwnedScriptPacket(const Kt::Stream& packet) { return lwPacket(new Kt::Stream(packet), true); }
