/*
 * Puts one static port object into the feature ports and forwards its calls to lwNet.
 */
#include "client/features/gamewindows/UIMapPort.h"

#include "client/features/gamewindows/lwNet.h"
#include "client/uiscript/UIFeaturePorts.h"

void UIMapPort::Install() {
  static UIMapPort s_kPort;
  FeaturePorts().maps = &s_kPort;
}

void UIMapPort::DisconnectFromServer(int32_t reason) { lwNet::DisconnectFromServer(reason != 0); }

void UIMapPort::RecentMapMove() { lwNet::RecentMapMove(); }
