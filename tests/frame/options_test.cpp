#include "frame/options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/handshake.h"
#include "frame/wqprint.h"
#include "zvt/alloc.h"

namespace {

class RecordingSink : public MessageSink {
 public:
  int PrintLine(const char* line) override {
    lines.emplace_back(line);
    return 0;
  }
  int EndMessage(int code) override {
    codes.push_back(code);
    return 0;
  }
  std::vector<std::string> lines;
  std::vector<int> codes;
};

// Answers every request with a fixed result, answers and text.
class ScriptedHandler : public ZVTOptionsHandler {
 public:
  int HandleRequest(int request, int* intAnswer, double* realAnswer, char** text) override {
    lastRequest = request;
    if (intAnswer) *intAnswer = 11;
    if (realAnswer) *realAnswer = 2.5;
    if (text) *text = answer;
    return result;
  }
  int result = 0;
  char* answer = nullptr;
  int lastRequest = 0;
};

constexpr int kNoInterface = static_cast<int>(0x80004002u);

bool SameId(const ZvtGuid& a, const ZvtGuid& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A host that offers the string-list interface (or refuses it).
class FakeHost : public ZvtStringListInterface {
 public:
  long QueryInterface(const ZvtGuid& iid, void** out) override {
    ++queries;
    if (!offersList || !SameId(iid, kStringListInterfaceId)) return kNoInterface;
    AddRef();
    *out = static_cast<ZvtStringListInterface*>(this);
    return 0;
  }
  unsigned long AddRef() override { return static_cast<unsigned long>(++references); }
  unsigned long Release() override { return static_cast<unsigned long>(--references); }
  int StringList(int selector, int count, char** names) override {
    lastSelector = selector;
    lastCount = count;
    for (int i = 0; i < count && i < static_cast<int>(texts.size()); ++i) {
      std::strncpy(names[i], texts[static_cast<std::size_t>(i)].c_str(), kHostStringRoom - 1);
    }
    return listResult;
  }
  bool offersList = true;
  int queries = 0;
  int references = 1;
  int lastSelector = -1;
  int lastCount = -1;
  int listResult = 0;
  std::vector<std::string> texts;
};

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { qx::ResetHandshake(); }
  void TearDown() override { qx::ResetHandshake(); }
  void Initialize(int version, ZVTOptionsHandler* handler, bool withSink = true) {
    DLLInitializationData record{version, withSink ? &sink : nullptr, handler, &host};
    ASSERT_EQ(KYInitialize(&record), 1);
  }
  RecordingSink sink;
  FakeHost host;
  ScriptedHandler handler;
};

TEST_F(OptionsTest, RequestCopiesTheTextOfResultsFromThree) {
  Initialize(3, &handler);
  char text[] = "answer";
  char sentinel[] = "untouched";
  struct Case {
    int result;
    char* answer;
    bool copied;
    bool empty;
  } cases[] = {{2, text, false, false}, {-1, text, false, false}, {3, text, true, false}, {3, nullptr, true, true},
               {7, text, true, false}};
  for (const auto& c : cases) {
    handler.result = c.result;
    handler.answer = c.answer;
    const int request = 42;
    int intAnswer = 0;
    double realAnswer = 0.0;
    char* copy = sentinel;
    EXPECT_EQ(ZVT_Rqst(&request, &intAnswer, &realAnswer, &copy), c.result);
    EXPECT_EQ(handler.lastRequest, 42);
    EXPECT_EQ(intAnswer, 11);
    EXPECT_EQ(realAnswer, 2.5);
    if (!c.copied) {
      EXPECT_EQ(copy, sentinel) << c.result;
    } else if (c.empty) {
      EXPECT_EQ(copy, nullptr);
    } else {
      ASSERT_NE(copy, nullptr);
      EXPECT_NE(copy, text);
      EXPECT_STREQ(copy, "answer");
      std::free(copy);
    }
  }
  // No address for the copy: nothing is copied.
  handler.result = 3;
  handler.answer = text;
  const int request = 1;
  int intAnswer = 0;
  double realAnswer = 0.0;
  EXPECT_EQ(ZVT_Rqst(&request, &intAnswer, &realAnswer, nullptr), 3);
  EXPECT_TRUE(sink.lines.empty());
}

TEST_F(OptionsTest, RequestWithoutHandlerIsRefused) {
  Initialize(3, nullptr);
  const int request = 17;
  int intAnswer = 5;
  double realAnswer = 5.0;
  char sentinel[] = "kept";
  char* copy = sentinel;
  EXPECT_EQ(ZVT_Rqst(&request, &intAnswer, &realAnswer, &copy), -1);
  EXPECT_EQ(intAnswer, 0);
  EXPECT_EQ(realAnswer, 0.0);
  EXPECT_EQ(copy, sentinel);
  EXPECT_EQ(sink.lines, std::vector<std::string>{"ZVT Solver options not available, ZVT_Rqst 17 refused"});
  EXPECT_EQ(sink.codes, std::vector<int>{static_cast<int>(0xA000FFFFu)});

  char field[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  int status = 0;
  intAnswer = 5;
  realAnswer = 5.0;
  ZVT_RQST_F(&request, &intAnswer, &realAnswer, field, 6, &status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(intAnswer, 0);
  EXPECT_EQ(realAnswer, 0.0);
  EXPECT_EQ(std::string(field, 6), "xxxxxx");
  EXPECT_EQ(sink.lines.back(), "ZVT Solver options not available, ZVT_RQST_F 17 refused");

  // Without a sink the message's negative code puts "Error: " first.
  qx::ResetHandshake();
  testing::internal::CaptureStdout();
  EXPECT_EQ(ZVT_Rqst(&request, &intAnswer, &realAnswer, nullptr), -1);
  ZVT_RQST_F(&request, &intAnswer, &realAnswer, field, 6, &status);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error: ZVT Solver options not available, ZVT_Rqst 17 refused\n"
            "Error: ZVT Solver options not available, ZVT_RQST_F 17 refused\n");

  // A missing request number is refused as well, never read, also with a handler.
  Initialize(3, &handler);
  handler.lastRequest = 0;
  intAnswer = 5;
  status = 0;
  EXPECT_EQ(ZVT_Rqst(nullptr, &intAnswer, &realAnswer, nullptr), -1);
  ZVT_RQST_F(nullptr, &intAnswer, &realAnswer, field, 6, &status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(intAnswer, 0);
  EXPECT_EQ(handler.lastRequest, 0);
  EXPECT_EQ(sink.lines.back(), "ZVT_RQST_F without a request number refused");
}

TEST_F(OptionsTest, BlankPaddedRequestCutsAndPadsTheText) {
  Initialize(3, &handler);
  char longText[] = "a rather long answer";
  char shortText[] = "ab";
  struct Case {
    int result;
    char* answer;
    std::string field;
  } cases[] = {
      {3, longText, "a rath"}, {4, shortText, "ab    "}, {3, nullptr, "------"}, {2, shortText, "------"},
  };
  for (const auto& c : cases) {
    handler.result = c.result;
    handler.answer = c.answer;
    const int request = 9;
    int intAnswer = 0;
    double realAnswer = 0.0;
    char field[8] = {'-', '-', '-', '-', '-', '-', '#', '#'};
    int status = 0;
    ZVT_RQST_F(&request, &intAnswer, &realAnswer, field, 6, &status);
    EXPECT_EQ(status, c.result);
    EXPECT_EQ(intAnswer, 11);
    EXPECT_EQ(std::string(field, 6), c.field) << c.result;
    EXPECT_EQ(std::string(field + 6, 2), "##");
  }
}

TEST_F(OptionsTest, HostServicesNeedVersionThree) {
  for (int version : {1, 2, 3}) {
    qx::ResetHandshake();
    host.queries = 0;
    Initialize(version, &handler);
    EXPECT_EQ(GetHostInterface(), version == 1 ? nullptr : &host);
    void* out = nullptr;
    const long status = HostQueryInterface(kStringListInterfaceId, &out);
    char buffer[kHostStringRoom] = {};
    char* names[1] = {buffer};
    const int listed = HostStringList(1, 1, names);
    if (version < 3) {
      EXPECT_EQ(status, static_cast<long>(kHostServiceFailed));
      EXPECT_EQ(status, -2147467259L);
      EXPECT_EQ(listed, kHostServiceFailed);
      EXPECT_EQ(host.queries, 0);
    } else {
      EXPECT_EQ(status, 0);
      EXPECT_EQ(out, static_cast<ZvtStringListInterface*>(&host));
      host.Release();
      EXPECT_EQ(listed, 0);
      EXPECT_EQ(host.queries, 2);
    }
  }
  // A version-3 copy without a host interface is not called through.
  qx::ResetHandshake();
  DLLInitializationData record{3, &sink, &handler, nullptr};
  ASSERT_EQ(KYInitialize(&record), 1);
  void* out = nullptr;
  EXPECT_EQ(HostQueryInterface(kStringListInterfaceId, &out), static_cast<long>(kHostServiceFailed));
}

TEST_F(OptionsTest, StringListAsksReleasesAndPassesFailures) {
  Initialize(3, &handler);
  host.texts = {"WATER", "ETHANOL"};
  host.listResult = 2;
  char first[kHostStringRoom] = {};
  char second[kHostStringRoom] = {};
  char* names[2] = {first, second};
  EXPECT_EQ(HostStringList(6, 2, names), 2);
  EXPECT_EQ(host.lastSelector, 6);
  EXPECT_EQ(host.lastCount, 2);
  EXPECT_STREQ(second, "ETHANOL");
  EXPECT_EQ(host.references, 1);  // the interface was given back

  host.offersList = false;
  host.lastSelector = -1;
  EXPECT_EQ(HostStringList(6, 2, names), kNoInterface);
  EXPECT_EQ(host.lastSelector, -1);
}

TEST_F(OptionsTest, BlankPaddedStringListFillsFieldsAndFreesBuffers) {
  Initialize(3, &handler);
  host.texts = {"WATER", "A-VERY-LONG-COMPONENT-NAME", "N2"};
  const int selector = 4;
  const int count = 3;
  char names[3 * 10 + 1];
  std::memset(names, '*', sizeof names);
  int status = -99;
  const auto allocated = zvt::AllocationCount();
  const auto released = zvt::ReleaseCount();
  HostStringList_F(&selector, &count, names, 10, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(host.lastSelector, 4);
  EXPECT_EQ(std::string(names, 30), "WATER     A-VERY-LONN2        ");
  EXPECT_EQ(names[30], '*');
  EXPECT_EQ(zvt::AllocationCount() - allocated, 4u);
  EXPECT_EQ(zvt::ReleaseCount() - released, 4u);

  // A failing answer leaves the fields alone and still frees the buffers.
  host.listResult = -5;
  std::memset(names, '*', sizeof names);
  HostStringList_F(&selector, &count, names, 10, &status);
  EXPECT_EQ(status, -5);
  EXPECT_EQ(std::string(names, 30), std::string(30, '*'));
  EXPECT_EQ(zvt::AllocationCount() - allocated, zvt::ReleaseCount() - released);

  // No room for the buffer table: a negative status and a message, the host
  // is not asked and nothing is kept.
  host.listResult = 0;
  host.lastSelector = -1;
  WqPrint(0, "%d", &count);  // the message routine's own buffer, kept for good
  const auto outstanding = zvt::AllocationCount() - zvt::ReleaseCount();
  zvt::FailNextAllocations(1);
  HostStringList_F(&selector, &count, names, 10, &status);
  zvt::FailNextAllocations(0);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(host.lastSelector, -1);
  EXPECT_EQ(zvt::AllocationCount() - zvt::ReleaseCount(), outstanding);
  EXPECT_EQ(sink.lines.back(), "HostStringList_F: out of memory for 3 names");
  EXPECT_EQ(sink.codes.back(), static_cast<int>(0xA000FFFFu));

  const int negative = -1;
  HostStringList_F(&selector, &negative, names, 10, &status);
  EXPECT_EQ(status, -1);
}

}  // namespace
