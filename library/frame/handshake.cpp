#include "frame/handshake.h"

#include <cstring>

namespace {
DLLInitializationData g_stored{};
MessageSink* g_sink = nullptr;
ZVTOptionsHandler* g_handler = nullptr;
ZvtHostInterface* g_host = nullptr;
ProxyOptionsHandler g_proxy;
}  // namespace

extern "C" int KYInitialize(const DLLInitializationData* record) {
  if (!record) return 0;
  g_host = nullptr;
  // Read the version first: a version-1 record may end before the host
  // interface, and nothing past its own fields is read.
  int version = 0;
  std::memcpy(&version, record, sizeof version);
  if (version != 1 && version != 2 && version != 3) return 0;
  DLLInitializationData copy{};
  std::memcpy(&copy, record, ZvtRecordSize(version));
  if (version >= 2) g_host = copy.hostInterface;
  g_sink = copy.messageSink;
  g_handler = copy.optionsHandler;
  g_stored = copy;
  return 1;
}

extern "C" DLLInitializationData* GetDLLInitializationData() { return &g_stored; }

extern "C" int RegisterDummyOptionsHandler(ZVTOptionsHandler* fallback) {
  // A second registration while the proxy is current keeps the handler it
  // already stands in front of: the proxy never becomes its own `previous`.
  ZVTOptionsHandler* before = g_handler == &g_proxy ? g_proxy.previous : g_handler;
  g_proxy.previous = before;
  g_proxy.fallback = fallback == &g_proxy ? nullptr : fallback;
  g_handler = &g_proxy;
  g_stored.optionsHandler = &g_proxy;
  if (!before && g_stored.version == 0) g_stored.version = 1;
  return before ? 0 : 1;
}

int ProxyOptionsHandler::HandleRequest(int request, int* intAnswer, double* realAnswer, char** text) {
  if (previous) {
    int result = previous->HandleRequest(request, intAnswer, realAnswer, text);
    if (result != -1) return result;
  }
  if (fallback) return fallback->HandleRequest(request, intAnswer, realAnswer, text);
  return -1;
}

namespace qx {
MessageSink* CurrentMessageSink() { return g_sink; }
ZVTOptionsHandler* CurrentOptionsHandler() { return g_handler; }
ZvtHostInterface* CurrentHostInterface() { return g_host; }
ProxyOptionsHandler& OptionsProxy() { return g_proxy; }
void ResetHandshake() {
  g_stored = DLLInitializationData{};
  g_sink = nullptr;
  g_handler = nullptr;
  g_host = nullptr;
  g_proxy.fallback = nullptr;
  g_proxy.previous = nullptr;
}
}  // namespace qx
