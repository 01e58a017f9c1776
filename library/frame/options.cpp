#include "frame/options.h"

#include <cstdlib>
#include <cstring>

#include "frame/alloc.h"
#include "frame/handshake.h"
#include "frame/textfields.h"
#include "frame/wqprint.h"

namespace {

constexpr int kHostServicesVersion = 3;

bool HostServicesOffered() { return GetDLLInitializationData()->version >= kHostServicesVersion; }

// Copies a C string into a fixed-length field, cut to the field, and
// blank-pads the rest.
void FillField(char* field, int length, const char* text, std::size_t textRoom) {
  if (!field || length <= 0) return;
  const std::size_t room = static_cast<std::size_t>(length);
  std::size_t n = 0;
  while (n < room && n < textRoom && text[n] != '\0') ++n;
  std::memcpy(field, text, n);
  std::memset(field + n, ' ', room - n);
}

}  // namespace

ZvtHostInterface* GetHostInterface() { return qx::CurrentHostInterface(); }

long HostQueryInterface(const ZvtGuid& iid, void** out) {
  ZvtHostInterface* host = qx::CurrentHostInterface();
  if (!HostServicesOffered() || !host) return kHostServiceFailed;
  return host->QueryInterface(iid, out);
}

int HostStringList(int selector, int count, char** names) {
  if (!HostServicesOffered()) return kHostServiceFailed;
  void* found = nullptr;
  const long status = HostQueryInterface(kStringListInterfaceId, &found);
  if (status < 0) return static_cast<int>(status);
  if (!found) return kHostServiceFailed;
  auto* list = static_cast<ZvtStringListInterface*>(static_cast<ZvtHostInterface*>(found));
  const int result = list->StringList(selector, count, names);
  list->Release();
  return result;
}

void HostStringList_F(const int* selector, const int* count, char* names, int nameLength, int* status) {
  int result;
  if (!selector || !count || *count < 0) {
    WqPrint(kOptionsMessageCode, "HostStringList_F: no selector or no valid count, request refused\n");
    result = -1;
  } else {
    const int n = *count;
    char** table = qx::AllocateArray<char*>(static_cast<std::size_t>(n));
    bool ready = table != nullptr;
    for (int i = 0; ready && i < n; ++i) {
      table[i] = qx::AllocateArray<char>(kHostStringRoom);
      if (table[i]) {
        std::memset(table[i], 0, kHostStringRoom);
      } else {
        for (int j = 0; j < i; ++j) qx::ReleaseArray(table[j]);
        ready = false;
      }
    }
    if (!ready) {
      qx::ReleaseArray(table);
      WqPrint(kOptionsMessageCode, "HostStringList_F: out of memory for %d names\n", count);
      result = -1;
    } else {
      result = HostStringList(*selector, n, table);
      if (result >= 0 && names && nameLength > 0) {
        for (int i = 0; i < n; ++i) {
          FillField(names + static_cast<std::size_t>(i) * static_cast<std::size_t>(nameLength), nameLength,
                    table[i], kHostStringRoom);
        }
      }
      for (int i = 0; i < n; ++i) qx::ReleaseArray(table[i]);
      qx::ReleaseArray(table);
    }
  }
  if (status) *status = result;
}

int ZVT_Rqst(const int* request, int* intAnswer, double* realAnswer, char** copy) {
  ZVTOptionsHandler* handler = qx::CurrentOptionsHandler();
  if (handler && request) {
    char* text = nullptr;
    const int result = handler->HandleRequest(*request, intAnswer, realAnswer, &text);
    if (copy && result >= 3) *copy = text ? strdup(text) : nullptr;
    return result;
  }
  if (intAnswer) *intAnswer = 0;
  if (realAnswer) *realAnswer = 0.0;
  static const int kNoRequest = 0;
  WqPrint(kOptionsMessageCode, "ZVT Solver options not available, ZVT_Rqst %d refused\n",
          request ? request : &kNoRequest);
  return -1;
}

void ZVT_RQST_F(const int* request, int* intAnswer, double* realAnswer, char* text, int textLength, int* status) {
  ZVTOptionsHandler* handler = qx::CurrentOptionsHandler();
  int result;
  if (handler && request) {
    char* answer = nullptr;
    result = handler->HandleRequest(*request, intAnswer, realAnswer, &answer);
    if (result >= 3 && answer) FillField(text, textLength, answer, SIZE_MAX);
  } else {
    result = -1;
    if (intAnswer) *intAnswer = 0;
    if (realAnswer) *realAnswer = 0.0;
    static const int kNoRequest = 0;
    WqPrint(kOptionsMessageCode, "ZVT Solver options not available, ZVT_RQST_F %d refused\n",
            request ? request : &kNoRequest);
  }
  if (status) *status = result;
}
