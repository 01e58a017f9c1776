// The member wrappers every port type comes with: external and replaceable
// references to the port, to a string-indexed array of it and to its input,
// output and input-output multiports. Built into the library once per port.
#pragma once

#define QX_PORT_WRAPPERS(PORT)                                \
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
