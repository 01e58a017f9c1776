// The handshake with the runtime and the options-handler proxy.
#pragma once
#include "zvt/host.h"

extern "C" {
int KYInitialize(const DLLInitializationData* record);
DLLInitializationData* GetDLLInitializationData();
int RegisterDummyOptionsHandler(ZVTOptionsHandler* fallback);
}

// Puts a fallback behind the current options handler: the current one is asked
// first, the fallback when the current one has no answer (-1).
class ProxyOptionsHandler final : public ZVTOptionsHandler {
 public:
  ProxyOptionsHandler() = default;
  ~ProxyOptionsHandler() = default;
  int HandleRequest(int request, int* intAnswer, double* realAnswer, char** text) override;

  ZVTOptionsHandler* fallback = nullptr;
  ZVTOptionsHandler* previous = nullptr;
};

namespace qx {
// The working values the library's own operations read.
MessageSink* CurrentMessageSink();
ZVTOptionsHandler* CurrentOptionsHandler();
ZvtHostInterface* CurrentHostInterface();
ProxyOptionsHandler& OptionsProxy();
// Back to the state at load (for tests).
void ResetHandshake();
}  // namespace qx
