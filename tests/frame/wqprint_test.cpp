#include "frame/wqprint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/handshake.h"
#include "frame/textfields.h"
#include "zvt/alloc.h"

namespace {

// Keeps every line and every end of message it is handed.
class RecordingSink : public MessageSink {
 public:
  int PrintLine(const char* line) override {
    lines.emplace_back(line);
    if (onLine) onLine(line);
    return 0;
  }
  int EndMessage(int code) override {
    codes.push_back(code);
    if (onEnd) onEnd(code);
    return 77;
  }
  std::vector<std::string> lines;
  std::vector<int> codes;
  std::function<void(const char*)> onLine;
  std::function<void(int)> onEnd;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line;
  return all;
}

class WqPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qx::ResetHandshake();
    DLLInitializationData record{1, &sink, nullptr, nullptr};
    ASSERT_EQ(KYInitialize(&record), 1);
  }
  void TearDown() override { qx::ResetHandshake(); }
  RecordingSink sink;
};

// Values the table's conversions read, each by address.
const double kPi = 3.14159;
const double kBig = 1e300;
// 64 bits whose low 32 are -42: a 32-bit conversion must read those alone.
const std::int64_t kIntWithJunk = static_cast<std::int64_t>(0x12345678FFFFFFD6ull);
// 32 bits whose low 16 are -2.
const std::int32_t kShortWithJunk = 0x0001FFFE;
const std::int64_t kLong = -9000000000LL;
const std::int32_t kZero = 0;
const char kLetter = 'A';
const char kNul = '\0';
const char kHighChar = static_cast<char>(0xE9);
const char16_t kWideLetter = u'\u00E9';
const char16_t kWideNul = u'\0';
const char16_t kWideText[] = u"Gr\u00FC\u00DFe \U0001F600";
const char16_t kLoneSurrogate[] = {0xD800, u'x', 0};

enum class Arg { None, Real, Big, Int, Short, Long, Zero, Char, Nul, HighChar, WideChar, WideNul, Text, Empty, Wide, Lone, Pointer, Null };

int Call(const char* format, Arg arg) {
  switch (arg) {
    case Arg::None: return WqPrint(0, format);
    case Arg::Real: return WqPrint(0, format, &kPi);
    case Arg::Big: return WqPrint(0, format, &kBig);
    case Arg::Int: return WqPrint(0, format, &kIntWithJunk);
    case Arg::Short: return WqPrint(0, format, &kShortWithJunk);
    case Arg::Long: return WqPrint(0, format, &kLong);
    case Arg::Zero: return WqPrint(0, format, &kZero);
    case Arg::Char: return WqPrint(0, format, &kLetter);
    case Arg::Nul: return WqPrint(0, format, &kNul);
    case Arg::HighChar: return WqPrint(0, format, &kHighChar);
    case Arg::WideChar: return WqPrint(0, format, &kWideLetter);
    case Arg::WideNul: return WqPrint(0, format, &kWideNul);
    case Arg::Text: return WqPrint(0, format, "text");
    case Arg::Empty: return WqPrint(0, format, "");
    case Arg::Wide: return WqPrint(0, format, kWideText);
    case Arg::Lone: return WqPrint(0, format, kLoneSurrogate);
    case Arg::Pointer: return WqPrint(0, format, reinterpret_cast<void*>(0x1234));
    case Arg::Null: return WqPrint(0, format, static_cast<const void*>(nullptr));
  }
  return -999;
}

struct FormatCase {
  const char* format;
  Arg arg;
  std::vector<std::string> lines;
};

const std::string kCheck = "BAD FORMATTING (check format string)>>>";

TEST_F(WqPrintTest, FormatsAndTheirLines) {
  const FormatCase cases[] = {
      {"plain text", Arg::None, {"plain text"}},
      {"100%% sure", Arg::None, {"100% sure"}},
      {"", Arg::None, {""}},
      {"one\\ntwo", Arg::None, {"one", "two"}},
      {"ends in a line end\\n", Arg::None, {"ends in a line end"}},
      {"real newline\n", Arg::None, {"real newline"}},
      {"a lone \\ stays", Arg::None, {"a lone \\ stays"}},
      // Reals.
      {"%5.2f", Arg::Real, {" 3.14"}},
      {"%e", Arg::Real, {"3.141590e+00"}},
      {"%G", Arg::Real, {"3.14159"}},
      {"%-8.3g|", Arg::Real, {"3.14    |"}},
      {"%Lf", Arg::Real, {"3.141590"}},
      {"%+010.3f", Arg::Real, {"+00003.142"}},
      // Integers: 32 bits by default and for l, 16 for h, 64 for I64.
      {"%d", Arg::Int, {"-42"}},
      {"%ld", Arg::Int, {"-42"}},
      {"%Li", Arg::Int, {"-42"}},
      {"%5d|", Arg::Int, {"  -42|"}},
      {"%-5d|", Arg::Int, {"-42  |"}},
      {"%05d", Arg::Int, {"-0042"}},
      {"%u", Arg::Int, {"4294967254"}},
      {"%x", Arg::Int, {"ffffffd6"}},
      {"%#X", Arg::Int, {"0XFFFFFFD6"}},
      {"%#o", Arg::Int, {"037777777726"}},
      {"%hd", Arg::Short, {"-2"}},
      {"%hx", Arg::Short, {"fffe"}},
      {"%hu", Arg::Short, {"65534"}},
      {"%I64d", Arg::Long, {"-9000000000"}},
      {"%I64X", Arg::Long, {"FFFFFFFDE78EE600"}},
      {"%I64d", Arg::Int, {"1311768469162688470"}},
      // Characters.
      {"[%c]", Arg::Char, {"[A]"}},
      {"[%3c]", Arg::Char, {"[  A]"}},
      {"[%-3c]", Arg::Char, {"[A  ]"}},
      {"[%c]", Arg::Nul, {"[]"}},
      {"[%c]", Arg::HighChar, {"[\xE9]"}},
      {"[%lc]", Arg::WideChar, {"[\xC3\xA9]"}},
      {"[%3lc]", Arg::WideChar, {"[ \xC3\xA9]"}},
      {"[%lc]", Arg::WideNul, {"[]"}},
      // Texts.
      {"[%s]", Arg::Text, {"[text]"}},
      {"[%6s]", Arg::Text, {"[  text]"}},
      {"[%-6s]", Arg::Text, {"[text  ]"}},
      {"[%.2s]", Arg::Text, {"[te]"}},
      {"[%s]", Arg::Empty, {"[]"}},
      {"[%ls]", Arg::Wide, {"[Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80]"}},
      {"[%.3ls]", Arg::Wide, {"[Gr]"}},
      {"[%12ls]", Arg::Wide, {"[Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80]"}},
      {"[%ls]", Arg::Lone, {"[?x]"}},
      // Pointers are passed themselves.
      {"%p", Arg::Pointer, {"0x1234"}},
      {"%p", Arg::Null, {"(nil)"}},
      // Format faults: the fault's text, then the rest of the format as written.
      {"a %*d b %% c", Arg::Int, {"a BAD FORMATTING (width digits expected)>>>%*d b %% c"}},
      {"%5*d", Arg::Int, {"BAD FORMATTING (width digits expected)>>>%5*d"}},
      {"%513d", Arg::Int, {"BAD FORMATTING (width exceeds 512 characters)>>>%513d"}},
      {"%99999999999999999999d", Arg::Int, {"BAD FORMATTING (width exceeds 512 characters)>>>%99999999999999999999d"}},
      {"%5.f", Arg::Real, {"BAD FORMATTING (precision digits expected)>>>%5.f"}},
      {"abc%", Arg::None, {"abcBAD FORMATTING (unrecognized type specifier)>>>%"}},
      {"%y and %d", Arg::Int, {"BAD FORMATTING (unrecognized type specifier)>>>%y and %d"}},
      {"%I6d", Arg::Int, {"BAD FORMATTING (unrecognized type specifier)>>>%I6d"}},
      {"%hhd", Arg::Int, {"BAD FORMATTING (unrecognized type specifier)>>>%hhd"}},
      {"x%d\\ny", Arg::Null, {"x" + kCheck + "%d", "y"}},
      {"%s", Arg::Null, {kCheck + "%s"}},
      {"%ls", Arg::Null, {kCheck + "%ls"}},
      {"%c", Arg::Null, {kCheck + "%c"}},
      {"%f", Arg::Null, {kCheck + "%f"}},
      // Conversions without output other than a zero character or an empty text.
      {"[%.0s]", Arg::Text, {"[" + kCheck + "%.0s]"}},
      {"[%.0d]", Arg::Zero, {"[" + kCheck + "%.0d]"}},
      // Output that does not fit the conversion buffer (no width: 40 + 20).
      {"%f", Arg::Big, {kCheck + "%f"}},
      {"%.200f", Arg::Real, {kCheck + "%.200f"}},
      // A conversion text of 63 characters is taken; one of 64 is a fault.
      {"%-------------------------------------------------------------d", Arg::Int, {"-42"}},
      {"%--------------------------------------------------------------d",
       Arg::Int,
       {kCheck + "%--------------------------------------------------------------d"}},
      {"%.00000000000000000000000000000000000000000000000000000000000000002d",
       Arg::Int,
       {kCheck + "%.00000000000000000000000000000000000000000000000000000000000000002d"}},
  };
  for (const auto& c : cases) {
    sink.lines.clear();
    sink.codes.clear();
    EXPECT_EQ(Call(c.format, c.arg), 77) << c.format;
    EXPECT_EQ(sink.lines, c.lines) << c.format;
    EXPECT_EQ(sink.codes, std::vector<int>{0}) << c.format;
  }
}

TEST_F(WqPrintTest, WidthOf512IsConverted) {
  const int value = 42;
  WqPrint(3, "%512d", &value);
  EXPECT_EQ(Joined(sink.lines), std::string(510, ' ') + "42");
  EXPECT_EQ(sink.codes, std::vector<int>{3});
}

TEST_F(WqPrintTest, LongTextsGrowTheConversionBuffer) {
  const std::string text(5000, 'x');
  WqPrint(0, "%s|%.3s", text.c_str(), text.c_str());
  EXPECT_EQ(Joined(sink.lines), text + "|xxx");
  std::u16string wide(3000, u'\u20AC');
  sink.lines.clear();
  WqPrint(0, "%ls", wide.c_str());
  std::string expected;
  for (int i = 0; i < 3000; ++i) expected += "\xE2\x82\xAC";
  EXPECT_EQ(Joined(sink.lines), expected);
}

struct BreakCase {
  const char* name;
  std::string message;
  std::vector<std::string> lines;
};

TEST_F(WqPrintTest, LinesBreakAt256OutsideQuotes) {
  const std::string quoted = "\"" + std::string(100, 'a') + " " + std::string(100, 'b') + "\"";
  const BreakCase cases[] = {
      {"at the last blank",
       std::string(200, 'a') + " " + std::string(99, 'b'),
       {std::string(200, 'a'), " " + std::string(99, 'b')}},
      {"at the last blank, not a later comma",
       std::string(100, 'a') + " " + std::string(100, 'b') + "," + std::string(100, 'c'),
       {std::string(100, 'a'), " " + std::string(100, 'b') + "," + std::string(100, 'c')}},
      {"at a comma without blanks",
       std::string(100, 'a') + "," + std::string(200, 'b'),
       {std::string(100, 'a'), "," + std::string(200, 'b')}},
      {"letters and digits go out whole",
       std::string(128, 'a') + std::string(128, '7') + "bbbbbbbbbb",
       {std::string(128, 'a') + std::string(128, '7'), "bbbbbbbbbb"}},
      {"a blank at position 0 is no break",
       " " + std::string(300, 'a'),
       {" " + std::string(255, 'a'), std::string(45, 'a')}},
      {"blanks between quotes are no break",
       std::string(50, 'x') + quoted + std::string(20, 'c'),
       {(std::string(50, 'x') + quoted + std::string(20, 'c')).substr(0, 256),
        (std::string(50, 'x') + quoted + std::string(20, 'c')).substr(256)}},
      {"a comma before the quotes",
       std::string(20, 'x') + "," + quoted + std::string(40, 'c'),
       {std::string(20, 'x'), "," + quoted + std::string(40, 'c')}},
      {"two long lines",
       std::string(300, 'a') + " " + std::string(300, 'b'),
       {std::string(256, 'a'), std::string(44, 'a'), " " + std::string(255, 'b'), std::string(45, 'b')}},
  };
  for (const auto& c : cases) {
    sink.lines.clear();
    WqPrint(0, "%s", c.message.c_str());
    EXPECT_EQ(sink.lines, c.lines) << c.name;
  }
}

TEST_F(WqPrintTest, AmpersandKeepsTheLineForTheNextCall) {
  WqPrint(1, "abc%&");
  EXPECT_TRUE(sink.lines.empty());
  EXPECT_EQ(sink.codes, std::vector<int>{1});
  WqPrint(2, "def");
  EXPECT_EQ(sink.lines, std::vector<std::string>{"abcdef"});
  EXPECT_EQ(sink.codes, (std::vector<int>{1, 2}));

  // Output after the & still ends the line; & takes no argument.
  sink.lines.clear();
  const int value = 5;
  WqPrint(0, "ab%&c%d", &value);
  EXPECT_EQ(sink.lines, std::vector<std::string>{"abc5"});

  // Kept text counts toward the next call's line of 256.
  sink.lines.clear();
  WqPrint(0, "%s%&", std::string(200, 'a').c_str());
  WqPrint(0, " %s", std::string(100, 'b').c_str());
  EXPECT_EQ(sink.lines, (std::vector<std::string>{std::string(200, 'a'), " " + std::string(100, 'b')}));
}

template <std::size_t... I>
int CallWithAddresses(const char* format, const int* const* addresses, std::index_sequence<I...>) {
  return WqPrint(0, format, addresses[I]...);
}

TEST_F(WqPrintTest, TheTenThousandthConversionIsTooMany) {
  constexpr std::size_t kCount = 10000;
  std::string format;
  for (std::size_t i = 0; i < kCount; ++i) format += "%d\\n";
  const int seven = 7;
  std::vector<const int*> addresses(kCount, &seven);
  addresses.back() = nullptr;  // never read
  testing::internal::CaptureStdout();
  CallWithAddresses(format.c_str(), addresses.data(), std::make_index_sequence<kCount>{});
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WqPrint() Bad format at line 657\n");
  ASSERT_EQ(sink.lines.size(), kCount);
  EXPECT_EQ(sink.lines[9998], "7");
  EXPECT_EQ(sink.lines.back(), "BAD FORMATTING (too many format specifiers)>>>%d");
}

TEST_F(WqPrintTest, FailedBufferAllocationIsAFault) {
  const std::string text((1u << 22) + 7, 'q');
  zvt::FailNextAllocations(1);
  testing::internal::CaptureStdout();
  WqPrint(0, "x %s y", text.c_str());
  zvt::FailNextAllocations(0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WqPrint() Exception caught at line 646\n");
  EXPECT_EQ(sink.lines, std::vector<std::string>{"x Exception in WqPrint()%s y"});
  // The buffer was given up; the next conversion gets a new one.
  sink.lines.clear();
  const int value = 12;
  WqPrint(0, "%d", &value);
  EXPECT_EQ(sink.lines, std::vector<std::string>{"12"});
}

TEST_F(WqPrintTest, WithoutSinkLinesGoToStandardOutput) {
  qx::ResetHandshake();
  const int value = 5;
  struct Case {
    int code;
    const char* format;
    std::string out;
  } cases[] = {
      {-1, "bad %d\\nsecond", "Error: bad 5\nsecond\n"},
      {static_cast<int>(0xA000FFFFu), "x", "Error: x\n"},
      {0, "fine %d", "fine 5\n"},
      {1, "", "\n"},
      {0, "%y %d", "BAD FORMATTING (unrecognized type specifier)>>>%y %d\n"},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(WqPrint(c.code, c.format, &value), 0) << c.format;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out) << c.format;
  }
  EXPECT_TRUE(sink.lines.empty());
}

TEST_F(WqPrintTest, NullFormatIsRefused) {
  EXPECT_EQ(WqPrint(0, nullptr), -1);
  EXPECT_TRUE(sink.lines.empty());
  EXPECT_TRUE(sink.codes.empty());
}

TEST_F(WqPrintTest, BlankPaddedForm) {
  const int code = 4;
  const int one = 1, two = 2, three = 3, four = 4, five = 5;
  const char format[] = "Stage %d of %s feeds %c   ";
  WqPrint_F(&code, format, static_cast<int>(sizeof format - 1), &three, "COLUMN  ", 8, "Vx", 1);
  EXPECT_EQ(sink.lines, std::vector<std::string>{"Stage 3 of COLUMN feeds V"});
  EXPECT_EQ(sink.codes, std::vector<int>{4});

  struct Case {
    std::function<void()> call;
    std::string line;
  } cases[] = {
      // Five slots; the sixth is never read (a null there would be another fault).
      {[&] { WqPrint_F(&code, "%d %d %d %d %d %d", 17, &one, &two, &three, &four, &five, nullptr); },
       "1 2 3 4 5 BAD FORMATTING (too many format specifiers)>>>%d"},
      // A text and its length take two slots.
      {[&] { WqPrint_F(&code, "%s %d %d %d %d", 14, "ab", 2, &one, &two, &three, nullptr); },
       "ab 1 2 3 BAD FORMATTING (too many format specifiers)>>>%d"},
      // A text whose length slot the budget cannot cover is not read at all.
      {[&] { WqPrint_F(&code, "%d %d %d %d %s", 14, &one, &two, &three, &four, nullptr, 99); },
       "1 2 3 4 BAD FORMATTING (too many format specifiers)>>>%s"},
      {[&] { WqPrint_F(&code, "[%s]", 4, "    ", 4); }, "[]"},
      {[&] { WqPrint_F(&code, "[%4s]", 5, "ab  ", 4); }, "[  ab]"},
      {[&] { WqPrint_F(&code, "[%ls]", 5, u"wide  ", 6); }, "[wide]"},
      {[&] { WqPrint_F(nullptr, "no code", 7); }, "no code"},
  };
  for (auto& c : cases) {
    sink.lines.clear();
    testing::internal::CaptureStdout();
    c.call();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(sink.lines, std::vector<std::string>{c.line});
    EXPECT_EQ(out.find("657") != std::string::npos, c.line.find("too many") != std::string::npos) << c.line;
  }
  // The mode ends with the call: the next plain call has the full budget.
  sink.lines.clear();
  WqPrint(0, "%d %d %d %d %d %d", &one, &two, &three, &four, &five, &one);
  EXPECT_EQ(sink.lines, std::vector<std::string>{"1 2 3 4 5 1"});
}

TEST_F(WqPrintTest, LinesFormHandsOnTrimmedLinesPastTheBuffer) {
  const int code = -3;
  const int count = 3;
  const char lines[] = "first   second          ";
  WqPrint(0, "kept%&");
  WqPrintLines_F(&code, &count, lines, 8);
  EXPECT_EQ(sink.lines, (std::vector<std::string>{"first", "second", ""}));
  EXPECT_EQ(sink.codes, (std::vector<int>{0, -3}));
  WqPrint(0, " on");
  EXPECT_EQ(sink.lines.back(), "kept on");

  qx::ResetHandshake();
  testing::internal::CaptureStdout();
  WqPrintLines_F(&code, &count, lines, 8);
  WqPrintLines_F(nullptr, &count, lines, 8);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error: first\nError: second\nError: \nfirst\nsecond\n\n");
}

TEST_F(WqPrintTest, CallsFromInsideTheSinkGoToStandardOutput) {
  int calls = 0;
  const int nine = 9;
  sink.onLine = [&](const char*) {
    if (calls++ == 0) WqPrint(-2, "nested %d%&", &nine);
  };
  sink.onEnd = [&](int) { WqPrint(0, "from the end %s", "message"); };
  const int one = 1;
  testing::internal::CaptureStdout();
  WqPrint(5, "outer %d\\nsecond %s", &one, "text");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: nested 9\nfrom the end message\n");
  EXPECT_EQ(sink.lines, (std::vector<std::string>{"outer 1", "second text"}));
  EXPECT_EQ(sink.codes, std::vector<int>{5});

  // The lines form copies each line before the sink sees it: a nested
  // blank-padded call reuses the shared text buffer.
  sink.lines.clear();
  std::vector<std::string> seenAfterNested;
  sink.onEnd = nullptr;
  sink.onLine = [&](const char* line) {
    const int zero = 0;
    WqPrint_F(&zero, "overwrite %s", 12, "XXXXXXXXXXXX", 12);
    seenAfterNested.emplace_back(line);
  };
  const int code = 0, count = 2;
  testing::internal::CaptureStdout();
  WqPrintLines_F(&code, &count, "alpha beta  ", 6);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "overwrite XXXXXXXXXXXX\noverwrite XXXXXXXXXXXX\n");
  EXPECT_EQ(seenAfterNested, (std::vector<std::string>{"alpha", "beta"}));
}

TEST(TextFields, BlankPadAndTrim) {
  char field[8] = {'a', 'b', '\0', 'x', 'y', 'z', 'w', 'v'};
  EXPECT_EQ(BlankPad(field, 8), field);
  EXPECT_EQ(std::string(field, 8), "ab      ");
  char untouched[4] = {'a', 'b', 'c', 'd'};
  BlankPad(untouched, 4);
  EXPECT_EQ(std::string(untouched, 4), "abcd");

  char fields[9] = {'a', '\0', 'q', 'b', 'c', 'd', '\0', 'e', 'f'};
  EXPECT_EQ(BlankPadArray(fields, 3, 3), fields);
  EXPECT_EQ(std::string(fields, 9), "a  bcd   ");

  struct Case {
    std::string field;
    std::string trimmed;
  } cases[] = {
      {"    ", ""}, {"ab  ", "ab"}, {"  ab", "  ab"}, {"a b ", "a b"}, {"", ""},
      {std::string("ab \0  ", 6), "ab "}, {std::string("a\0b  ", 5), "a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrimmedCString(c.field.data(), static_cast<int>(c.field.size())), c.trimmed) << c.field;
  }
  EXPECT_STREQ(TrimmedCString(nullptr, 5), "");
  EXPECT_STREQ(TrimmedCString("abc", -1), "");

  // A trimmed field beyond the buffer is cut to 1023 characters.
  const std::string longField = std::string(2000, 'z') + "   ";
  EXPECT_EQ(std::string(TrimmedCString(longField.data(), static_cast<int>(longField.size()))),
            std::string(1023, 'z'));

  const char array[] = "one  two  three";
  EXPECT_STREQ(TrimmedElementCString(array, 0, 5), "one");
  EXPECT_STREQ(TrimmedElementCString(array, 2, 5), "three");
  EXPECT_STREQ(TrimmedElementCString(array, -1, 5), "");
  // Trimming the shared buffer's own text is allowed.
  const char* shared = TrimmedCString("self  ", 6);
  EXPECT_STREQ(TrimmedCString(shared, 3), "sel");
}

}  // namespace
