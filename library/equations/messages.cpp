#include <cstdio>

#include "equations/expr.h"
#include "frame/handshake.h"
#include "zvt/model.h"

// The library's message routine. This fallback stands in until the
// formatting routine is linked beside it: it passes a text without
// conversions to the runtime's message sink (standard output without one).
extern "C" __attribute__((weak)) int WqPrint(int code, const char* format, ...) {
  const char* text = format ? format : "";
  if (MessageSink* sink = qx::CurrentMessageSink()) {
    sink->PrintLine(text);
    sink->EndMessage(code);
  } else {
    std::printf("%s\n", text);
  }
  return 0;
}

namespace qx::eq {
void PrintMessage(const char* text) { WqPrint(0, text); }
double CurrentTime() noexcept { return zvt::SimulationTime(); }
}  // namespace qx::eq
