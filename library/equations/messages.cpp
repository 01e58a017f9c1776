#include <cstdarg>

#include "equations/expr.h"
#include "zvt/model.h"

extern "C" int WqPrint(int code, const char* format, ...);

namespace qx::eq {
void PrintMessage(const char* text) { WqPrint(0, text); }
double CurrentTime() noexcept { return zvt::SimulationTime(); }
}  // namespace qx::eq
