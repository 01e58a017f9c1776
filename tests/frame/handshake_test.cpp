#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "frame/handshake.h"

namespace {

// A handler that answers one fixed result and counts its calls.
class FixedHandler final : public ZVTOptionsHandler {
 public:
  explicit FixedHandler(int result) : result_(result) {}
  int HandleRequest(int, int* i, double*, char**) override {
    ++calls;
    if (i) *i = result_;
    return result_;
  }
  int calls = 0;

 private:
  int result_;
};

class NullSink final : public MessageSink {
 public:
  int PrintLine(const char*) override { return 0; }
  int EndMessage(int) override { return 0; }
};

class Handshake : public ::testing::Test {
 protected:
  void SetUp() override { qx::ResetHandshake(); }
  void TearDown() override { qx::ResetHandshake(); }
  NullSink sink;
};

TEST_F(Handshake, RecordVersionsAndRefusals) {
  struct Case {
    int version;
    int expected;
    bool hostKept;
  } cases[] = {{1, 1, false}, {2, 1, true}, {3, 1, true}, {0, 0, false}, {4, 0, false}, {-1, 0, false}};
  for (const auto& c : cases) {
    qx::ResetHandshake();
    auto* host = reinterpret_cast<ZvtHostInterface*>(0x1000);
    FixedHandler handler(0);
    DLLInitializationData record{c.version, &sink, &handler, host};
    EXPECT_EQ(KYInitialize(&record), c.expected) << "version " << c.version;
    EXPECT_EQ(qx::CurrentHostInterface(), c.hostKept ? host : nullptr) << "version " << c.version;
    if (c.expected == 1) {
      EXPECT_EQ(qx::CurrentMessageSink(), &sink);
      EXPECT_EQ(qx::CurrentOptionsHandler(), &handler);
      EXPECT_EQ(GetDLLInitializationData()->version, c.version);
    } else {
      EXPECT_EQ(qx::CurrentMessageSink(), nullptr);
      EXPECT_EQ(GetDLLInitializationData()->version, 0);
    }
  }
}

TEST_F(Handshake, NullRecordChangesNothing) {
  FixedHandler handler(0);
  DLLInitializationData record{3, &sink, &handler, reinterpret_cast<ZvtHostInterface*>(0x1000)};
  ASSERT_EQ(KYInitialize(&record), 1);
  EXPECT_EQ(KYInitialize(nullptr), 0);
  EXPECT_EQ(qx::CurrentHostInterface(), record.hostInterface);
  EXPECT_EQ(qx::CurrentMessageSink(), &sink);
}

TEST_F(Handshake, RefusedVersionKeepsSinkAndHandlerButClearsHost) {
  FixedHandler handler(0);
  DLLInitializationData good{3, &sink, &handler, reinterpret_cast<ZvtHostInterface*>(0x1000)};
  ASSERT_EQ(KYInitialize(&good), 1);
  DLLInitializationData bad{4, nullptr, nullptr, nullptr};
  EXPECT_EQ(KYInitialize(&bad), 0);
  EXPECT_EQ(qx::CurrentMessageSink(), &sink);
  EXPECT_EQ(qx::CurrentOptionsHandler(), &handler);
  EXPECT_EQ(qx::CurrentHostInterface(), nullptr);
}

TEST_F(Handshake, VersionOneRecordIsReadOnlyForItsOwnFields) {
  // A three-field record at the very end of a page-sized block: reading a
  // fourth field would run past it (AddressSanitizer reports that).
  const std::size_t size = ZvtRecordSize(1);
  auto* block = static_cast<unsigned char*>(std::malloc(size));
  FixedHandler handler(0);
  DLLInitializationData head{1, &sink, &handler, nullptr};
  std::memcpy(block, &head, size);
  EXPECT_EQ(KYInitialize(reinterpret_cast<const DLLInitializationData*>(block)), 1);
  std::free(block);
  EXPECT_EQ(GetDLLInitializationData()->hostInterface, nullptr);
  EXPECT_EQ(GetDLLInitializationData()->optionsHandler, &handler);
  EXPECT_EQ(qx::CurrentHostInterface(), nullptr);
}

TEST_F(Handshake, ProxyAsksPreviousFirstThenFallback) {
  struct Case {
    int previousResult;
    bool withFallback;
    int expected;
    int fallbackCalls;
  } cases[] = {{0, true, 0, 0}, {2, true, 2, 0}, {5, true, 5, 0}, {-1, true, 7, 1}, {-1, false, -1, 0}};
  for (const auto& c : cases) {
    qx::ResetHandshake();
    FixedHandler previous(c.previousResult);
    FixedHandler fallback(7);
    DLLInitializationData record{3, &sink, &previous, nullptr};
    ASSERT_EQ(KYInitialize(&record), 1);
    EXPECT_EQ(RegisterDummyOptionsHandler(c.withFallback ? &fallback : nullptr), 0);
    int i = 0;
    double r = 0;
    char* t = nullptr;
    EXPECT_EQ(qx::CurrentOptionsHandler()->HandleRequest(11, &i, &r, &t), c.expected);
    EXPECT_EQ(fallback.calls, c.fallbackCalls);
    EXPECT_EQ(previous.calls, 1);
  }
}

TEST_F(Handshake, RegistrationWithoutHandshakeReadsAsVersionOne) {
  FixedHandler fallback(4);
  EXPECT_EQ(RegisterDummyOptionsHandler(&fallback), 1);
  EXPECT_EQ(GetDLLInitializationData()->version, 1);
  EXPECT_EQ(GetDLLInitializationData()->optionsHandler, &qx::OptionsProxy());
  EXPECT_EQ(GetDLLInitializationData()->messageSink, nullptr);
  int i = 0;
  double r = 0;
  char* t = nullptr;
  EXPECT_EQ(qx::CurrentOptionsHandler()->HandleRequest(1, &i, &r, &t), 4);
}

TEST_F(Handshake, SecondRegistrationDoesNotMakeTheProxyItsOwnPrevious) {
  FixedHandler runtime(-1);
  FixedHandler first(1);
  FixedHandler second(2);
  DLLInitializationData record{3, &sink, &runtime, nullptr};
  ASSERT_EQ(KYInitialize(&record), 1);
  EXPECT_EQ(RegisterDummyOptionsHandler(&first), 0);
  EXPECT_EQ(RegisterDummyOptionsHandler(&second), 0);
  EXPECT_EQ(qx::OptionsProxy().previous, &runtime);
  int i = 0;
  double r = 0;
  char* t = nullptr;
  // Would recurse without end if the proxy were its own previous handler.
  EXPECT_EQ(qx::CurrentOptionsHandler()->HandleRequest(1, &i, &r, &t), 2);
  EXPECT_EQ(first.calls, 0);
  // The proxy named as its own fallback is ignored too.
  RegisterDummyOptionsHandler(&qx::OptionsProxy());
  EXPECT_EQ(qx::CurrentOptionsHandler()->HandleRequest(1, &i, &r, &t), -1);
}

TEST_F(Handshake, LaterHandshakeTakesTheProxyOutOfUse) {
  FixedHandler runtime(0);
  FixedHandler fallback(9);
  ASSERT_EQ(RegisterDummyOptionsHandler(&fallback), 1);
  DLLInitializationData record{2, &sink, &runtime, nullptr};
  ASSERT_EQ(KYInitialize(&record), 1);
  EXPECT_EQ(qx::CurrentOptionsHandler(), &runtime);
  EXPECT_EQ(GetDLLInitializationData()->optionsHandler, &runtime);
  EXPECT_EQ(qx::OptionsProxy().fallback, &fallback);
}

}  // namespace
