// The member wrappers over the ports of this folder and their multiports,
// built into the library once.
#include "ports/energy_ports.h"
#include "ports/extended_ports.h"
#include "ports/solid_ports.h"
#include "ports/polymer_si_port.h"

#include "ports/port_wrappers.h"

QX_PORT_WRAPPERS(MATERIALPORT_EXT)
QX_PORT_WRAPPERS(MATERIALPORTREV_EXT)
QX_PORT_WRAPPERS(WORKPORT)
QX_PORT_WRAPPERS(HEATPORT)
QX_PORT_WRAPPERS(MATERIALPORTRP_SI)
QX_PORT_WRAPPERS(SOLIDPORT)
QX_PORT_WRAPPERS(APPORT)
