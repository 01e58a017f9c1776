// Each procedure library's attachment point: the runtime hands it its
// services once, after loading it.
#include "qxproc/routine_support.h"

QXPROC_EXPORT void QXPROC_Attach(const QxProcServices* services) { qxproc_lib::g_services = services; }
