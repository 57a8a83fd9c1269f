/*
 * Runs the hidapi transport and the enumerator against a fake hidapi whose node records what is
 * written and answers as the test tells it. The fixture opens one path through the device table,
 * which gives a write handle and a read handle, and CommandExchange then takes a request through
 * the write and the read. Tests of single steps call the transport directly. A write can still be
 * running after StartWrite returns, so the test that holds one waits for the node instead of
 * assuming an order.
 */
#include "device/HidapiTransport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <mutex>
#include <thread>

#include "DeviceTestSupport.h"
#include "FakeHidapi.h"
#include "device/CommandExchange.h"
#include "device/HidapiEnumerator.h"

namespace tredlix {
namespace {

using ::testing::ElementsAre;
using testing::FakeHidApi;
using testing::FakeNode;
using ::testing::IsEmpty;
using testing::LogFile;
using Payload = testing::HidPayload;

TEST(HidapiEnumerator, ListsEachPathOnceWithItsHardwareIdentifier) {
  FakeHidApi api;
  // Four entries give three interfaces: the second repeats the first one's path and is dropped,
  // and the first one's serial number is kept. The others stay in the order listed.
  api.Listed = {{"/dev/hidraw4", 0x33F1, 0x0A02, 2, "A0042"},
                {"/dev/hidraw4", 0x33F1, 0x0A02, 2},
                {"/dev/hidraw0", 0x046D, 0xC52B, 0},
                {"/dev/hidraw2", 0x33f1, 0x0a02, 1}};
  HidapiEnumerator enumerator(api);
  const HidEnumeration listing = enumerator.Enumerate();
  EXPECT_EQ(listing.End, EnumerationEnd::NoMoreItems);
  ASSERT_EQ(listing.Interfaces.size(), 3u);
  EXPECT_EQ(listing.Interfaces[0].Path, "/dev/hidraw4");
  EXPECT_EQ(listing.Interfaces[0].HardwareId, "HID\\VID_33F1&PID_0A02&MI_02");
  EXPECT_EQ(listing.Interfaces[0].SerialNumber, "A0042");
  EXPECT_EQ(listing.Interfaces[1].SerialNumber, "");
  EXPECT_EQ(listing.Interfaces[1].HardwareId, "HID\\VID_046D&PID_C52B&MI_00");
  EXPECT_EQ(listing.Interfaces[2].Path, "/dev/hidraw2");
}

class HidapiTransportTest : public ::testing::Test {
 protected:
  HidapiTransportTest() {
    // The request starts with the report ID, so its command is at index 1. The answer has no
    // report ID and repeats the command first, followed by the same four bytes whichever command
    // was sent.
    node.Answer = [](const std::vector<std::uint8_t>& request) -> std::optional<Payload> {
      return Payload{request[1], 3, 2, 3, 2};
    };
    table.Open(First, Path);
  }

  static inline const std::string Path = "/dev/hidraw7";
  static constexpr DeviceSlot First{1};
  // Members are built from top to bottom and destroyed in reverse, so each one may refer to those
  // above it. The table must stay below the transport it opens and closes handles through.
  LogFile log;
  FakeHidApi api;
  FakeNode& node = api.Nodes[Path];
  HidapiTransport transport{api, log.Log};
  DeviceTable table{transport};
  CommandExchange exchange{transport, table, log.Log};
};

TEST_F(HidapiTransportTest, SendsReportIdZeroAndPutsThePayloadBehindIt) {
  const DeviceResult<HidReport> reply =
      exchange.Exchange(First, CommandReadVersion, RequestArguments().Set(16, std::uint8_t{0x66}));
  ASSERT_TRUE(reply);
  ASSERT_EQ(node.Written.size(), 1u);
  EXPECT_EQ(node.Written[0].size(), ReportSize);
  EXPECT_EQ(node.Written[0][0], 0);
  EXPECT_EQ(node.Written[0][1], 0x90);
  EXPECT_EQ(node.Written[0][16], 0x66);
  // Payload byte 0 lands at index 1 of the reply, and the places behind the payload are zero.
  EXPECT_EQ(*reply, testing::Report({0, 0x90, 3, 2, 3, 2}));
}

TEST_F(HidapiTransportTest, ReportsLeftInTheQueueAreDroppedBeforeTheNextCommand) {
  {
    // The reports are queued under the node's mutex, and the inner block releases it before the
    // exchange uses the node.
    std::lock_guard lock(node.Mutex);
    node.Deliver(Payload{0x95, 14, 9});
    node.Deliver(Payload{0x96, 1, 1});
  }
  const DeviceResult<HidReport> reply = exchange.Exchange(First, CommandReadNumberOfPedals);
  ASSERT_TRUE(reply);
  // A reply taken from the front of the old queue would show 0x95 here.
  EXPECT_EQ((*reply)[1], 0x91);
}

TEST_F(HidapiTransportTest, ADeviceThatStaysSilentTimesOut) {
  node.Answer = nullptr;
  EXPECT_FALSE(exchange.Exchange(First, CommandReadPedalSetting));
  EXPECT_THAT(log.Lines(), ElementsAre("WAIT_TIMEOUT at ReadFile(...) for Command 149"));
}

TEST_F(HidapiTransportTest, FailedCallsAreLoggedWithHidapisText) {
  // Each failure logs two lines, first the transport's with hidapi's text and the errno, then the
  // exchange's with the command. Clearing WriteErrno lets the second attempt get past the write
  // and fail in the read.
  node.WriteErrno = EPIPE;
  EXPECT_FALSE(exchange.Exchange(First, CommandReadVersion));
  node.WriteErrno = 0;
  node.ReadErrno = EIO;
  EXPECT_FALSE(exchange.Exchange(First, CommandReadVersion));
  EXPECT_THAT(log.Lines(), ElementsAre("hid_write on /dev/hidraw7 failed: Broken pipe / errno = 32",
                                       "Undefined Error at WriteFile(...) for Command 144",
                                       "hid_read_timeout on /dev/hidraw7 failed: I/O error / errno = 5",
                                       "Undefined Error at ReadFile(...) for Command 144"));
}

TEST_F(HidapiTransportTest, AWriteHeldByTheKernelIsAbandonedAndItsHandleWaitsForIt) {
  const DeviceHandle write = table.WriteHandle(First);
  const HidReport first = testing::Report({0, 0x96});
  node.HoldWrites = true;
  ASSERT_EQ(transport.StartWrite(write, first).Status, IoStatus::Pending);
  // Makes sure the write has entered the fake, so that CancelIo meets one already under way and
  // not one still to start.
  node.AwaitWriteEntered();
  EXPECT_EQ(transport.Wait(0), IoStatus::TimedOut);
  transport.CancelIo(write);
  const IoStart refused = transport.StartWrite(write, first);
  EXPECT_EQ(refused.Status, IoStatus::Failed);
  // While the abandoned write has not returned, its handle refuses a new one with EBUSY instead of
  // queuing it.
  EXPECT_EQ(refused.ErrorCode, static_cast<SystemErrorCode>(EBUSY));

  node.Release();
  IoStart started = refused;
  // Release lets the held write return, but the transport takes note of that in its own time, so
  // the start is repeated until it is no longer refused.
  while ((started = transport.StartWrite(write, testing::Report({0, 0x91}))).Status == IoStatus::Failed) {
    std::this_thread::yield();
  }
  EXPECT_EQ(started.Status, IoStatus::Pending);
  EXPECT_EQ(transport.Wait(ExchangeHalfTimeoutMs), IoStatus::Done);
  // The held write and the last one; the refused attempts did not reach the node.
  ASSERT_EQ(node.Written.size(), 2u);
  EXPECT_EQ(node.Written[1][1], 0x91);
}

TEST_F(HidapiTransportTest, HandlesServeOnlyTheirOwnHalf) {
  HidReport report{};
  // A read handle used for writing, a write handle used for reading, and no handle at all: each
  // start fails at once with EBADF instead of becoming pending.
  for (const IoStart started :
       {transport.StartWrite(table.ReadHandle(First), report), transport.StartRead(table.WriteHandle(First), report),
        transport.StartWrite(InvalidDeviceHandle, report)}) {
    EXPECT_EQ(started.Status, IoStatus::Failed);
    EXPECT_EQ(started.ErrorCode, static_cast<SystemErrorCode>(EBADF));
  }
}

TEST_F(HidapiTransportTest, ARefusedPermissionIsToldApart) {
  api.OpenErrors["/dev/hidraw8"] = EACCES;
  api.OpenErrors["/dev/hidraw9"] = ENOENT;
  const OpenResult denied = transport.Open("/dev/hidraw8", OpenAccess::Write);
  const OpenResult missing = transport.Open("/dev/hidraw9", OpenAccess::Read);
  EXPECT_EQ(denied.Handle, InvalidDeviceHandle);
  EXPECT_EQ(denied.ErrorCode, static_cast<std::uint32_t>(EACCES));
  // The flag follows the errno: EACCES sets it and ENOENT does not, while both give an invalid
  // handle and a log line.
  EXPECT_TRUE(denied.AccessDenied);
  EXPECT_EQ(missing.ErrorCode, static_cast<std::uint32_t>(ENOENT));
  EXPECT_FALSE(missing.AccessDenied);
  EXPECT_THAT(log.Lines(), ElementsAre("hid_open_path(/dev/hidraw8) failed: Failed to open a device with path "
                                       "'/dev/hidraw8': no",
                                       "hid_open_path(/dev/hidraw9) failed: Failed to open a device with path "
                                       "'/dev/hidraw9': no"));
}

}  // namespace
}  // namespace tredlix
