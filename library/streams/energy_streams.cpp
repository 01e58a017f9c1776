#include "streams/energy_streams.h"

#include "frame/builtins.h"
#include "ports/port_services.h"

int QX_WORKSTREAM::ExecuteAssignments(int first, int second) {
  const int result = QX_GENERICSTREAM::ExecuteAssignments(first - 1, second);
  qx::Assign(SPEED, 3600, second, first, 1);
  const bool connected = qx::PortIsConnected(IN_WS);
  if (LogicalNot(connected)) {
    qx::AssignSpec(W, zvt::kSpecFixed, second, first, 2);
    qx::AssignSpec(SPEED, zvt::kSpecFixed, second, first, 3);
  }
  if (connected) {
    qx::AssignSpec(W, zvt::kSpecFree, second, first, 4);
    qx::AssignSpec(SPEED, zvt::kSpecFree, second, first, 5);
  }
  return result;
}

int QX_HEATSTREAM::ExecuteAssignments(int first, int second) {
  const int result = QX_GENERICSTREAM::ExecuteAssignments(first - 1, second);
  const bool connected = qx::PortIsConnected(IN_HS);
  if (LogicalNot(connected)) qx::AssignSpec(Q, zvt::kSpecFixed, second, first, 1);
  if (connected) qx::AssignSpec(Q, zvt::kSpecFree, second, first, 2);
  return result;
}

QX_EXPORT_TYPE(QX_WORKSTREAM, WORKSTREAM)
QX_EXPORT_TYPE(QX_HEATSTREAM, HEATSTREAM)
template class QX_External<QX_WORKSTREAM>;
template class QX_Virtual<QX_WORKSTREAM>;
template class QX_External<QX_HEATSTREAM>;
template class QX_Virtual<QX_HEATSTREAM>;
