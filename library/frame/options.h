// Options requests to the current options handler and services of the host
// interface, for routines of the library. Built on the record of the
// handshake.
#pragma once
#include "zvt/host.h"

// The code of the options requests' messages.
inline constexpr int kOptionsMessageCode = static_cast<int>(0xA000FFFFu);
// The status of a host service that the host record does not offer.
inline constexpr int kHostServiceFailed = static_cast<int>(0x80004005u);

// {AA68DE17-495F-4ED4-A57A-30BFFB20ABC7}: the host's string-list interface.
inline constexpr ZvtGuid kStringListInterfaceId = {
    0xAA68DE17u, 0x495F, 0x4ED4, {0xA5, 0x7A, 0x30, 0xBF, 0xFB, 0x20, 0xAB, 0xC7}};

// The string-list interface of the host: fills `count` text buffers for a
// selector; what the selector means and what it fills in is the host's.
class ZvtStringListInterface : public ZvtHostInterface {
 public:
  virtual int StringList(int selector, int count, char** names) = 0;

 protected:
  ~ZvtStringListInterface() = default;
};

// Room of each buffer that HostStringList_F hands the host, terminating zero included.
inline constexpr int kHostStringRoom = 41;

// The current host interface, or null.
ZvtHostInterface* GetHostInterface();

// The host interface's QueryInterface, from host record version 3 on;
// kHostServiceFailed below it (or when there is no host interface).
long HostQueryInterface(const ZvtGuid& iid, void** out);

// Asks the host's string-list interface for `count` texts into `names`.
// kHostServiceFailed below version 3; a failing QueryInterface status as it
// came; else the StringList result.
int HostStringList(int selector, int count, char** names);

// Asks the current options handler. A result of 3 or more carries a text:
// when `copy` is given, it receives a copy (free it with free()), or null
// when the handler gave none. Without a handler the answers become 0, the
// request is refused with a message, and the result is -1.
int ZVT_Rqst(const int* request, int* intAnswer, double* realAnswer, char** copy);

extern "C" {
// Blank-padded form of HostStringList: each text goes into the next name
// field, cut to the field and blank-padded; the result goes to *status.
void HostStringList_F(const int* selector, const int* count, char* names, int nameLength, int* status);

// Blank-padded form of ZVT_Rqst: a text answer goes into the text field, cut
// to the field and blank-padded; the handler's result (-1 when there is no
// handler) goes to *status.
void ZVT_RQST_F(const int* request, int* intAnswer, double* realAnswer, char* text, int textLength, int* status);
}
