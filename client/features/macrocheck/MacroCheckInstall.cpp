/*
 * Puts the pass-code window's packet handler on the dispatcher's CallOrder port.
 */
#include "client/features/macrocheck/MacroCheckInstall.h"

#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/EPacketReceiver.h"
#include "client/uiscript/UIMacroCheck.h"

void InstallMacroCheck() { Ports().Install(EPacketReceiver::CallOrder, &UIMacroCheck::ProcessPacket); }
