// The material ports with one further variable, EXTRA, which the column
// condenser and stage use for their external-condenser option. EXTRA is the
// runtime's plain real variable; the port gives it nothing.
//
//   QX_MATERIALPORT_EXT : QX_MATERIALPORT
//   QX_MATERIALPORTREV_EXT : QX_MATERIALPORTREV
#pragma once
#include "ports/ports.h"

#define EXTENDEDPORT_MEMBERS(M) \
  M(VALUE, EXTRA, QX_REALVARIABLE, "Extra constraint variable for external condenser option in Morvesk", 0, 0)

class QX_MATERIALPORT_EXT : public QX_MATERIALPORT {
  QX_GENERATED_SHAPE(QX_MATERIALPORT_EXT, QX_MATERIALPORT, "Port", "MATERIALPORT_EXT", EXTENDEDPORT_MEMBERS)
  int SetDims() override { return QX_MATERIALPORT::SetDims(); }
  int ExecuteAssignments(int first, int second) override {
    return QX_MATERIALPORT::ExecuteAssignments(first - 1, second);
  }
  QX_PORT_EQUATIONS(QX_MATERIALPORT);
};

class QX_MATERIALPORTREV_EXT : public QX_MATERIALPORTREV {
  QX_GENERATED_SHAPE(QX_MATERIALPORTREV_EXT, QX_MATERIALPORTREV, "Port", "MATERIALPORTREV_EXT", EXTENDEDPORT_MEMBERS)
  int SetDims() override { return QX_MATERIALPORTREV::SetDims(); }
  int ExecuteAssignments(int first, int second) override {
    return QX_MATERIALPORTREV::ExecuteAssignments(first - 1, second);
  }
  QX_PORT_EQUATIONS(QX_MATERIALPORTREV);
};

QX_DEFINE_MULTIPORTS(MATERIALPORT_EXT)
QX_DEFINE_MULTIPORTS(MATERIALPORTREV_EXT)
