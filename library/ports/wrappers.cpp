// The member wrappers over the material ports and their multiports, built
// into the library once.
#include "ports/ports.h"

#include "ports/port_wrappers.h"

QX_PORT_WRAPPERS(MAINPORT)
QX_PORT_WRAPPERS(MOLEFRACTIONPORT)
QX_PORT_WRAPPERS(MATERIALPORT)
QX_PORT_WRAPPERS(MATERIALPORTR)
QX_PORT_WRAPPERS(MATERIALPORTREV)
QX_PORT_WRAPPERS(MATERIALPORTRREV)
QX_PORT_WRAPPERS(MATERIALPORTRP)
QX_PORT_WRAPPERS(MATERIALPORTRPREV)

// The only integer-indexed port array.
template class QX_ARRAY_I<QX_MATERIALPORT>;
template class QX_External<QX_ARRAY_I<QX_MATERIALPORT>>;
template class QX_Virtual<QX_ARRAY_I<QX_MATERIALPORT>>;
