#include "frame/wqprint.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "frame/alloc.h"
#include "frame/handshake.h"
#include "frame/textfields.h"

namespace {

constexpr int kLineRoom = 256;
constexpr int kConversionTextRoom = 64;  // 63 characters and the terminating zero
constexpr int kMaxWidth = 512;
constexpr int kUnwrittenWidth = 40;  // counts for sizing when no width is written
constexpr int kBufferMargin = 20;
constexpr int kPrecisionCap = 1000000;  // beyond it nothing fits the buffer anyway
constexpr int kBudget = 9999;
constexpr int kPaddedBudget = 5;

constexpr char kFaultWidth[] = "BAD FORMATTING (width exceeds 512 characters)>>>";
constexpr char kFaultWidthDigits[] = "BAD FORMATTING (width digits expected)>>>";
constexpr char kFaultPrecisionDigits[] = "BAD FORMATTING (precision digits expected)>>>";
constexpr char kFaultType[] = "BAD FORMATTING (unrecognized type specifier)>>>";
constexpr char kFaultCheck[] = "BAD FORMATTING (check format string)>>>";
constexpr char kFaultTooMany[] = "BAD FORMATTING (too many format specifiers)>>>";
constexpr char kFaultException[] = "Exception in WqPrint()";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

enum class Modifier { None, Short, Long, Int64 };

// One conversion as parsed from the format.
struct Conversion {
  const char* flags = nullptr;
  int flagCount = 0;
  bool hasWidth = false;
  int width = 0;
  bool hasPrecision = false;
  int precision = 0;
  Modifier modifier = Modifier::None;
  char type = 0;
  const char* end = nullptr;  // past the type character
};

// Parses the conversion whose per cent sign is at `at`; null, or the fault.
// `text` receives the conversion as written.
const char* ParseConversion(const char* at, Conversion& out, char (&text)[kConversionTextRoom]) {
  int length = 0;
  auto take = [&](const char* from, int n) {
    if (length + n > kConversionTextRoom - 1) return false;
    std::memcpy(text + length, from, static_cast<std::size_t>(n));
    length += n;
    text[length] = '\0';
    return true;
  };
  const char* q = at;
  take(q++, 1);

  out.flags = q;
  while (*q != '\0' && std::strchr("-+0 #", *q)) {
    if (!take(q++, 1)) return kFaultCheck;
  }
  out.flagCount = static_cast<int>(q - out.flags);

  while (IsDigit(*q)) {
    if (!take(q, 1)) return kFaultCheck;
    out.hasWidth = true;
    if (out.width <= kMaxWidth) out.width = out.width * 10 + (*q - '0');
    ++q;
  }
  if (out.width > kMaxWidth) return kFaultWidth;
  if (*q == '*') return kFaultWidthDigits;

  if (*q == '.') {
    if (!take(q++, 1)) return kFaultCheck;
    if (!IsDigit(*q)) return kFaultPrecisionDigits;
    out.hasPrecision = true;
    while (IsDigit(*q)) {
      if (!take(q, 1)) return kFaultCheck;
      if (out.precision <= kPrecisionCap) out.precision = out.precision * 10 + (*q - '0');
      ++q;
    }
    if (out.precision > kPrecisionCap) out.precision = kPrecisionCap;
  }

  if (*q == 'h') {
    if (!take(q++, 1)) return kFaultCheck;
    out.modifier = Modifier::Short;
  } else if (*q == 'l' || *q == 'L') {
    if (!take(q++, 1)) return kFaultCheck;
    out.modifier = Modifier::Long;
  } else if (q[0] == 'I' && q[1] == '6' && q[2] == '4') {
    if (!take(q, 3)) return kFaultCheck;
    q += 3;
    out.modifier = Modifier::Int64;
  }

  if (*q == '\0' || !std::strchr("cdiouxXfeEgGps&", *q)) return kFaultType;
  if (!take(q, 1)) return kFaultCheck;
  out.type = *q;
  out.end = q + 1;
  return nullptr;
}

// The C runtime's format for a parsed conversion: only what C defines for the
// conversion is passed on (no length modifiers that would change the argument
// type, no flags or precision the conversion does not take).
void NativeFormat(const Conversion& c, char (&native)[96]) {
  const bool integer = std::strchr("diouxX", c.type) != nullptr;
  const bool real = std::strchr("eEfgG", c.type) != nullptr;
  int n = 0;
  native[n++] = '%';
  for (int i = 0; i < c.flagCount; ++i) {
    const char flag = c.flags[i];
    bool keep;
    if (real) {
      keep = true;
    } else if (integer) {
      keep = flag != '#' || std::strchr("oxX", c.type) != nullptr;
    } else {
      keep = flag == '-';
    }
    if (keep) native[n++] = flag;
  }
  if (c.hasWidth) n += std::snprintf(native + n, sizeof native - static_cast<std::size_t>(n), "%d", c.width);
  if (c.hasPrecision && (integer || real || c.type == 's')) {
    n += std::snprintf(native + n, sizeof native - static_cast<std::size_t>(n), ".%d", c.precision);
  }
  if (integer && c.modifier == Modifier::Short) native[n++] = 'h';
  if (integer && c.modifier == Modifier::Int64) {
    native[n++] = 'l';
    native[n++] = 'l';
  }
  native[n++] = c.type;
  native[n] = '\0';
}

char16_t ReadUnit(const void* at, std::size_t index) {
  char16_t unit;
  std::memcpy(&unit, static_cast<const unsigned char*>(at) + index * sizeof unit, sizeof unit);
  return unit;
}

// UTF-8 of `units` 16-bit characters (a lone surrogate becomes '?'), at most
// `limit` bytes and never part of a character. Writes to `out` when given;
// returns the byte count.
std::size_t EncodeUtf8(const void* text, std::size_t units, std::size_t limit, char* out) {
  std::size_t written = 0;
  for (std::size_t i = 0; i < units; ++i) {
    std::uint32_t code = ReadUnit(text, i);
    std::size_t used = 1;
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units) {
      const std::uint32_t low = ReadUnit(text, i + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        used = 2;
      }
    }
    if (used == 1 && code >= 0xD800 && code <= 0xDFFF) code = '?';
    unsigned char bytes[4];
    std::size_t count;
    if (code < 0x80) {
      bytes[0] = static_cast<unsigned char>(code);
      count = 1;
    } else if (code < 0x800) {
      bytes[0] = static_cast<unsigned char>(0xC0 | (code >> 6));
      bytes[1] = static_cast<unsigned char>(0x80 | (code & 0x3F));
      count = 2;
    } else if (code < 0x10000) {
      bytes[0] = static_cast<unsigned char>(0xE0 | (code >> 12));
      bytes[1] = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
      bytes[2] = static_cast<unsigned char>(0x80 | (code & 0x3F));
      count = 3;
    } else {
      bytes[0] = static_cast<unsigned char>(0xF0 | (code >> 18));
      bytes[1] = static_cast<unsigned char>(0x80 | ((code >> 12) & 0x3F));
      bytes[2] = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
      bytes[3] = static_cast<unsigned char>(0x80 | (code & 0x3F));
      count = 4;
    }
    if (written + count > limit) break;
    if (out) std::memcpy(out + written, bytes, count);
    written += count;
    i += used - 1;
  }
  return written;
}

// The line buffer and the conversion buffer of one printer. The library has
// one for its messages; a message started from inside the sink gets a
// temporary one of its own that writes to standard output.
class Printer {
 public:
  constexpr Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer() {
    qx::ReleaseArray(buffer_);
    buffer_ = nullptr;
    bufferSize_ = 0;
  }

  int Run(MessageSink* sink, int code, const char* format, va_list* args, bool padded);
  bool HasText() const { return length_ > 0; }
  int FlushLine();

 private:
  int PutChar(char c);
  void PutText(const char* text);
  void BreakLine();
  void Reserve(std::size_t size);
  void StdoutNotice(const char* format, int line);
  const char* Convert(const Conversion& c, va_list* args, bool padded);
  const char* ConvertWide(const Conversion& c, const void* text, std::size_t units);

  MessageSink* sink_ = nullptr;
  char line_[kLineRoom + 1] = {};
  int length_ = 0;
  bool pending_ = false;
  char text_[kConversionTextRoom] = {};
  char* buffer_ = nullptr;
  std::size_t bufferSize_ = 0;
  int lastFlush_ = 0;
};

int Printer::PutChar(char c) {
  if (c == '\n') return FlushLine();
  if (length_ >= kLineRoom) BreakLine();
  line_[length_++] = c;
  pending_ = true;
  return length_;
}

void Printer::PutText(const char* text) {
  while (*text) PutChar(*text++);
}

int Printer::FlushLine() {
  line_[length_] = '\0';
  length_ = 0;
  pending_ = false;
  if (sink_) return sink_->PrintLine(line_);
  std::printf("%s\n", line_);
  lastFlush_ = std::fflush(stdout);
  return lastFlush_;
}

// The line is full: hand on its part before the last blank (or the last
// other character that is neither letter nor digit) outside double quotes,
// and keep the rest, the break character first, for the next line.
void Printer::BreakLine() {
  bool quoted = false;
  int lastBreak = -1;
  int lastBlank = -1;
  for (int i = 0; i < kLineRoom; ++i) {
    const char c = line_[i];
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (quoted || IsLetterOrDigit(c)) continue;
    lastBreak = i;
    if (c == ' ') lastBlank = i;
  }
  const int at = lastBlank > 0 ? lastBlank : (lastBreak > 0 ? lastBreak : kLineRoom);
  char rest[kLineRoom];
  const int restLength = kLineRoom - at;
  std::memcpy(rest, line_ + at, static_cast<std::size_t>(restLength));
  length_ = at;
  FlushLine();
  std::memcpy(line_, rest, static_cast<std::size_t>(restLength));
  length_ = restLength;
  pending_ = restLength > 0;
}

// Makes the conversion buffer hold at least `size` characters; it never shrinks.
void Printer::Reserve(std::size_t size) {
  if (bufferSize_ >= size) return;
  qx::ReleaseArray(buffer_);
  bufferSize_ = 0;
  buffer_ = qx::AllocateArray<char>(size);
  if (!buffer_) throw std::bad_alloc();
  bufferSize_ = size;
}

// A notice of its own line on standard output, with or without a sink.
void Printer::StdoutNotice(const char* format, int line) {
  std::printf(format, line);
  std::printf("\n");
  lastFlush_ = std::fflush(stdout);
}

const char* Printer::ConvertWide(const Conversion& c, const void* text, std::size_t units) {
  const std::size_t limit = (c.type == 's' && c.hasPrecision) ? static_cast<std::size_t>(c.precision) : SIZE_MAX;
  // A zero character converted by %lc is one byte, as %c gives it.
  const std::size_t bytes = (c.type == 'c' && units == 1 && ReadUnit(text, 0) == 0) ? 1 : EncodeUtf8(text, units, limit, nullptr);
  const std::size_t width = c.hasWidth ? static_cast<std::size_t>(c.width) : 0;
  const std::size_t total = bytes < width ? width : bytes;
  if (total + 1 > bufferSize_) return kFaultCheck;
  bool left = false;
  for (int i = 0; i < c.flagCount; ++i) left = left || c.flags[i] == '-';
  const std::size_t pad = total - bytes;
  char* out = buffer_;
  if (!left) out = static_cast<char*>(std::memset(out, ' ', pad)) + pad;
  if (bytes == 1 && c.type == 'c' && ReadUnit(text, 0) == 0) {
    *out = '\0';
  } else {
    EncodeUtf8(text, units, limit, out);
  }
  out += bytes;
  if (left) out = static_cast<char*>(std::memset(out, ' ', pad)) + pad;
  *out = '\0';
  return nullptr;
}

// Converts one argument into the conversion buffer; null, or the fault.
const char* Printer::Convert(const Conversion& c, va_list* args, bool padded) {
  char native[96];
  NativeFormat(c, native);
  bool emptyAllowed = false;
  int n = -1;
  switch (c.type) {
    case 'e':
    case 'E':
    case 'f':
    case 'g':
    case 'G': {
      const void* at = va_arg(*args, const void*);
      if (!at) return kFaultCheck;
      double value;
      std::memcpy(&value, at, sizeof value);
      n = std::snprintf(buffer_, bufferSize_, native, value);
      break;
    }
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'X': {
      const void* at = va_arg(*args, const void*);
      if (!at) return kFaultCheck;
      const bool isSigned = c.type == 'd' || c.type == 'i';
      if (c.modifier == Modifier::Int64) {
        long long value;
        std::memcpy(&value, at, sizeof value);
        n = isSigned ? std::snprintf(buffer_, bufferSize_, native, value)
                     : std::snprintf(buffer_, bufferSize_, native, static_cast<unsigned long long>(value));
      } else {
        int value;
        if (c.modifier == Modifier::Short) {
          std::int16_t half;
          std::memcpy(&half, at, sizeof half);
          value = half;
        } else {
          std::int32_t whole;
          std::memcpy(&whole, at, sizeof whole);
          value = whole;
        }
        n = isSigned ? std::snprintf(buffer_, bufferSize_, native, value)
                     : std::snprintf(buffer_, bufferSize_, native, static_cast<unsigned>(value));
      }
      break;
    }
    case 'c': {
      const void* at = va_arg(*args, const void*);
      if (!at) return kFaultCheck;
      if (padded) (void)va_arg(*args, int);
      if (c.modifier == Modifier::Long) {
        emptyAllowed = ReadUnit(at, 0) == 0;
        if (const char* fault = ConvertWide(c, at, 1)) return fault;
        n = static_cast<int>(std::strlen(buffer_));
        break;
      }
      signed char value;
      std::memcpy(&value, at, sizeof value);
      emptyAllowed = value == 0;
      n = std::snprintf(buffer_, bufferSize_, native, static_cast<int>(value));
      break;
    }
    case 's': {
      const void* at = va_arg(*args, const void*);
      if (!at) return kFaultCheck;
      const int fieldLength = padded ? va_arg(*args, int) : 0;
      if (c.modifier == Modifier::Long) {
        std::size_t units = 0;
        if (padded) {
          // The field without its trailing blanks, up to its first zero.
          std::size_t end = fieldLength > 0 ? static_cast<std::size_t>(fieldLength) : 0;
          while (end > 0 && ReadUnit(at, end - 1) == u' ') --end;
          while (units < end && ReadUnit(at, units) != 0) ++units;
        } else {
          while (ReadUnit(at, units) != 0) ++units;
        }
        if (units > (SIZE_MAX - 1) / 3) return kFaultCheck;
        Reserve(3 * units + 1);
        emptyAllowed = units == 0;
        if (const char* fault = ConvertWide(c, at, units)) return fault;
        n = static_cast<int>(std::strlen(buffer_));
        break;
      }
      const char* text = padded ? TrimmedCString(static_cast<const char*>(at), fieldLength) : static_cast<const char*>(at);
      const std::size_t length = std::strlen(text);
      if (length == SIZE_MAX) return kFaultCheck;
      Reserve(length + 1);
      emptyAllowed = length == 0;
      n = std::snprintf(buffer_, bufferSize_, native, text);
      break;
    }
    case 'p': {
      void* value = va_arg(*args, void*);
      n = std::snprintf(buffer_, bufferSize_, native, value);
      break;
    }
    default:
      return kFaultType;
  }
  if (n < 0 || static_cast<std::size_t>(n) >= bufferSize_) return kFaultCheck;
  if (buffer_[0] == '\0' && !emptyAllowed) return kFaultCheck;
  return nullptr;
}

int Printer::Run(MessageSink* sink, int code, const char* format, va_list* args, bool padded) {
  sink_ = sink;
  lastFlush_ = 0;
  if (!sink_ && code < 0) std::fputs("Error: ", stdout);
  int budget = padded ? kPaddedBudget : kBudget;
  bool converting = true;
  pending_ = true;

  const char* p = format;
  while (*p != '\0') {
    if (p[0] == '\\' && p[1] == 'n') {
      PutChar('\n');
      p += 2;
      continue;
    }
    if (p[0] != '%' || !converting) {
      PutChar(*p++);
      continue;
    }
    if (p[1] == '%') {
      PutChar('%');
      p += 2;
      continue;
    }

    Conversion c;
    const char* fault = ParseConversion(p, c, text_);
    if (!fault) {
      try {
        Reserve(static_cast<std::size_t>(c.hasWidth ? c.width : kUnwrittenWidth) + kBufferMargin);
        if (c.type == '&') {
          // Keeps the line open: nothing is handed on unless more output follows.
          pending_ = false;
          p = c.end;
          continue;
        }
        const int cost = (padded && (c.type == 'c' || c.type == 's')) ? 2 : 1;
        if (budget < cost) {
          StdoutNotice("WqPrint() Bad format at line %d", 657);
          fault = kFaultTooMany;
        } else {
          budget -= cost;
          fault = Convert(c, args, padded);
        }
      } catch (...) {
        StdoutNotice("WqPrint() Exception caught at line %d", 646);
        fault = kFaultException;
      }
    }
    if (fault) {
      // The rest of the format, this per cent sign included, goes out as written.
      converting = false;
      PutText(fault);
      continue;
    }
    p = c.end;
    PutText(buffer_);
  }

  if (pending_) FlushLine();
  if (sink_) return sink_->EndMessage(code);
  return lastFlush_ != 0 ? EOF : 0;
}

Printer g_printer;
bool g_inMessage = false;  // a message is being handed on to the sink

class MessageScope {
 public:
  MessageScope() : previous_(g_inMessage) { g_inMessage = true; }
  ~MessageScope() { g_inMessage = previous_; }
  MessageScope(const MessageScope&) = delete;
  MessageScope& operator=(const MessageScope&) = delete;

 private:
  bool previous_;
};

int Print(int code, const char* format, va_list* args, bool padded) {
  if (!format) return -1;
  if (g_inMessage) {
    // Called from inside the sink: the message in progress keeps its buffers.
    Printer nested;
    int result = nested.Run(nullptr, code, format, args, padded);
    if (nested.HasText()) nested.FlushLine();
    return result;
  }
  MessageScope scope;
  return g_printer.Run(qx::CurrentMessageSink(), code, format, args, padded);
}

}  // namespace

extern "C" int WqPrint(int code, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = Print(code, format, &args, false);
  va_end(args);
  return result;
}

extern "C" void WqPrint_F(const int* code, const char* format, int formatLength, ...) {
  // A copy of its own: %s conversions of this call reuse the shared text buffer.
  char local[kTrimmedTextRoom];
  std::strcpy(local, TrimmedCString(format, formatLength));
  va_list args;
  va_start(args, formatLength);
  Print(code ? *code : 0, local, &args, true);
  va_end(args);
}

extern "C" void WqPrintLines_F(const int* code, const int* count, const char* lines, int lineLength) {
  const int lineCount = count ? *count : 0;
  const int messageCode = code ? *code : 0;
  MessageSink* sink = g_inMessage ? nullptr : qx::CurrentMessageSink();
  MessageScope scope;
  char line[kTrimmedTextRoom];
  for (int i = 0; i < lineCount; ++i) {
    // A copy of its own, so that the sink may print while it holds the line.
    std::strcpy(line, TrimmedElementCString(lines, i, lineLength));
    if (sink) {
      sink->PrintLine(line);
    } else {
      if (code && *code < 0) std::fputs("Error: ", stdout);
      std::printf("%s\n", line);
      std::fflush(stdout);
    }
  }
  if (sink) sink->EndMessage(messageCode);
}
