// The member wrappers over the ports of this folder and their multiports,
// built into the library once.
#include "ports/energy_ports.h"
#include "ports/extended_ports.h"
#include "ports/solid_ports.h"
#include "ports/polymer_si_port.h"

#define QX_MORE_PORT_WRAPPERS(PORT)                           \
  template class QX_External<QX_##PORT>;                      \
  template class QX_Virtual<QX_##PORT>;                       \
  template class QX_ARRAY_S<QX_##PORT>;                       \
  template class QX_External<QX_ARRAY_S<QX_##PORT>>;          \
  template class QX_Virtual<QX_ARRAY_S<QX_##PORT>>;           \
  template class QX_External<QX_QX_MI##PORT>;                 \
  template class QX_Virtual<QX_QX_MI##PORT>;                  \
  template class QX_External<QX_QX_MO##PORT>;                 \
  template class QX_Virtual<QX_QX_MO##PORT>;                  \
  template class QX_External<QX_QX_MIO##PORT>;                \
  template class QX_Virtual<QX_QX_MIO##PORT>;

QX_MORE_PORT_WRAPPERS(MATERIALPORT_EXT)
QX_MORE_PORT_WRAPPERS(MATERIALPORTREV_EXT)
QX_MORE_PORT_WRAPPERS(WORKPORT)
QX_MORE_PORT_WRAPPERS(HEATPORT)
QX_MORE_PORT_WRAPPERS(MATERIALPORTRP_SI)
QX_MORE_PORT_WRAPPERS(SOLIDPORT)
QX_MORE_PORT_WRAPPERS(APPORT)
