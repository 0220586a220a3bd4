/*
 * Keeps one process-wide pointer to the installed server process and forwards the free functions
 * to it. With none installed they answer with a default identity, zero flags or false.
 */
#include "base/net/IServerProcess.h"

#include <atomic>

namespace {

std::atomic<IServerProcess*>& InstalledServerProcess() {
  // A function-local static is initialised on first use, so a call from another file's static
  // initialiser finds it ready.
  static std::atomic<IServerProcess*> installed{nullptr};
  return installed;
}

}  // namespace

void IServerProcess::Install(IServerProcess* process) { InstalledServerProcess() = process; }

IServerProcess* IServerProcess::Installed() { return InstalledServerProcess(); }

SERVER_IDENTITY OwnServerIdentity() {
  // The pointer is loaded once, so the null check and the call use the same value even if
  // Install() runs in between.
  const IServerProcess* process = IServerProcess::Installed();
  return process != nullptr ? process->OwnIdentity() : SERVER_IDENTITY();
}

uint16_t OwnRunFlags() {
  const IServerProcess* process = IServerProcess::Installed();
  return process != nullptr ? process->RunFlags() : 0;
}

bool SendToServerType(int16_t serverType, const Kt::Stream& packet) {
  IServerProcess* process = IServerProcess::Installed();
  // False means either that no process is installed or that the process reported no delivery.
  return process != nullptr && process->SendToServerType(serverType, packet);
}

uint32_t OwnNoticeSwitch() {
  const IServerProcess* process = IServerProcess::Installed();
  return process != nullptr ? process->NoticeSwitch() : 0;
}

bool SendToServer(const SERVER_IDENTITY& server, const Kt::Stream& packet) {
  IServerProcess* process = IServerProcess::Installed();
  return process != nullptr && process->SendToServer(server, packet);
}
