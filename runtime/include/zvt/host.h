// The interfaces the runtime hands the model library at the handshake.
#pragma once
#include <cstddef>

// Where the library's messages go: one finished line at a time, then the
// message's code once at its end.
class MessageSink {
 public:
  virtual int PrintLine(const char* line) = 0;
  virtual int EndMessage(int code) = 0;

 protected:
  ~MessageSink() = default;
};

// Answers options requests. -1: no answer; 3 or more: the answer carries a
// text in *text (the text stays the handler's); anything else: a status.
class ZVTOptionsHandler {
 public:
  virtual int HandleRequest(int request, int* intAnswer, double* realAnswer, char** text) = 0;

 protected:
  ~ZVTOptionsHandler() = default;
};

// The host's own interface (reference counted, queried by interface id).
struct ZvtGuid {
  unsigned int data1;
  unsigned short data2;
  unsigned short data3;
  unsigned char data4[8];
};

class ZvtHostInterface {
 public:
  virtual long QueryInterface(const ZvtGuid& iid, void** out) = 0;
  virtual unsigned long AddRef() = 0;
  virtual unsigned long Release() = 0;

 protected:
  ~ZvtHostInterface() = default;
};

// The host record. A version-1 record may end after `optionsHandler`.
struct DLLInitializationData {
  int version;
  MessageSink* messageSink;
  ZVTOptionsHandler* optionsHandler;
  ZvtHostInterface* hostInterface;
};

// The size of a record of the given version as the host lays it out.
constexpr unsigned long ZvtRecordSize(int version) {
  return version == 1 ? static_cast<unsigned long>(offsetof(DLLInitializationData, hostInterface))
                      : static_cast<unsigned long>(sizeof(DLLInitializationData));
}
