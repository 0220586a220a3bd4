// Registration descriptors.
#include <gtest/gtest.h>

#include "base/net/tagAddress.h"
#include "base/text/Stream.h"
#include "net/core/tagInitCenterDesc.h"
#include "net/core/tagInitCoreDesc.h"
#include "net/core/tagInitFinalSignal.h"
#include "net/core/tagRegistTimerDesc.h"
#include "testing/Fixture.h"

namespace {

using Tesk::tagAddress;

void Connected(Tesk::CSession_Base* /*session*/) {}
void Received(Tesk::CSession_Base* /*session*/, Kt::Stream* /*packet*/) {}
void Ticked(uint32_t /*value*/) {}

TEST(DescriptorTest, CoreDescriptorRoundTrip) {
  tagInitCoreDesc desc;
  desc.StartFlag = 1;
  desc.BindAddr.Set("10.0.0.1", 7000);
  desc.NatAddr.Set("1.2.3.4", 7001);
  desc.TrafficLimit = 12345;
  desc.Reserved = 77;
  desc.UserFlag = 1;
  desc.WorkerCount = 3;
  desc.SessionType = 6;
  desc.UserValue = 99;
  desc.OnConnect = &Connected;
  desc.OnDisconnect = &Connected;
  desc.OnRecv = &Received;
  desc.RecvBodyLimit = 4096;
  EXPECT_TRUE(desc.IsComplete());

  Kt::Stream stream;
  desc.WriteToPacket(stream);
  tagInitCoreDesc read;
  EXPECT_NE(read.RegistGuid, desc.RegistGuid);
  read.ReadFromPacket(stream);
  EXPECT_EQ(read.StartFlag, 1);
  EXPECT_EQ(read.RegistGuid, desc.RegistGuid);
  EXPECT_EQ(read.BindAddr, desc.BindAddr);
  EXPECT_EQ(read.NatAddr, desc.NatAddr);
  EXPECT_EQ(read.TrafficLimit, 12345u);
  EXPECT_EQ(read.Reserved, 77u);
  EXPECT_EQ(read.UserFlag, 1);
  EXPECT_EQ(read.WorkerCount, 3u);
  EXPECT_EQ(read.SessionType, 6u);
  EXPECT_EQ(read.UserValue, 99u);
  EXPECT_EQ(read.OnConnect, &Connected);
  EXPECT_EQ(read.OnRecv, &Received);
  EXPECT_EQ(read.RecvBodyLimit, 4096u);
}

TEST(DescriptorTest, MissingBytesKeepTheDefaults) {
  Kt::Stream empty;
  tagInitCoreDesc read;
  const Kt::GUID own = read.RegistGuid;
  read.ReadFromPacket(empty);
  EXPECT_EQ(read.RegistGuid, own);
  EXPECT_FALSE(own.IsNull());
  EXPECT_EQ(read.TrafficLimit, 0x20000000u);
  EXPECT_EQ(read.SessionType, 0u);
  EXPECT_FALSE(read.IsComplete());

  tagRegistTimerDesc timer;
  EXPECT_TRUE(timer.TimerGuid.IsNull());
  EXPECT_EQ(timer.TimerThreads, 1u);
  timer.OnTimer = &Ticked;
  timer.Interval = 2500;
  timer.StartNow = 1;
  Kt::Stream stream;
  timer.WriteToPacket(stream);
  tagRegistTimerDesc timerRead;
  timerRead.ReadFromPacket(stream);
  EXPECT_EQ(timerRead.RegistGuid, timer.RegistGuid);
  EXPECT_EQ(timerRead.OnTimer, &Ticked);
  EXPECT_EQ(timerRead.Interval, 2500u);
  EXPECT_EQ(timerRead.StartNow, 1);

  tagInitFinalSignal signal;
  signal.UserValue = 4;
  Kt::Stream signalStream;
  signal.WriteToPacket(signalStream);
  // GUID, then the value.
  EXPECT_EQ(signalStream.Size(), 20u);
  tagInitFinalSignal signalRead;
  signalRead.ReadFromPacket(signalStream);
  EXPECT_EQ(signalRead.UserValue, 4u);

  const tagInitCenterDesc center;
  EXPECT_EQ(center.LogFlags, 2u);
  EXPECT_EQ(center.UseDB, 0);
  EXPECT_EQ(center.LogFolder, L"./Tesk_Log");
  EXPECT_GE(center.ThreadCount, 3u);
}

}  // namespace
