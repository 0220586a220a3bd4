// Addresses and registration descriptors.
#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "net/core/tagAddress.h"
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

TEST(AddressTest, TextsAndValidity) {
  const tagAddress none;
  EXPECT_EQ(none.IPText(), "0.0.0.0");
  EXPECT_EQ(none.Text(), "0.0.0.0:0");
  EXPECT_FALSE(none.IsValid());

  const tagAddress local("127.0.0.1", 8080);
  EXPECT_EQ(local.Text(), "127.0.0.1:8080");
  EXPECT_TRUE(local.IsValid());
  // Network byte order: the first octet is the lowest byte.
  EXPECT_EQ(local.IP & 0xFF, 127u);
  EXPECT_FALSE(tagAddress("127.0.0.1", 0).IsValid());

  tagAddress kept("10.1.2.3", 1);
  kept.Set("", 2);
  EXPECT_EQ(kept.Text(), "10.1.2.3:2");
  EXPECT_LT(tagAddress("10.0.0.1", 9), tagAddress("10.0.0.2", 1));
  EXPECT_LT(tagAddress("10.0.0.1", 1), tagAddress("10.0.0.1", 2));
}

TEST(AddressTest, InNetwork) {
  const tagAddress addr("192.168.10.20", 1);
  EXPECT_TRUE(addr.IsInNetwork("192.168.10.0", "255.255.255.0"));
  EXPECT_FALSE(addr.IsInNetwork("192.168.11.0", "255.255.255.0"));
  EXPECT_TRUE(addr.IsInNetwork("0.0.0.0", ""));  // an empty mask is 0
  EXPECT_FALSE(addr.IsInNetwork("", "255.0.0.0"));
  EXPECT_TRUE(tagAddress("127.0.0.1", 1).IsInNetwork("localhost", "255.255.255.255"));
}

TEST(AddressTest, StreamForm) {
  Kt::Stream stream;
  tagAddress("1.2.3.4", 0x1234).WriteToPacket(stream);
  EXPECT_EQ(stream.Data(), (vtest::Bytes{1, 2, 3, 4, 0x34, 0x12}));
}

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
