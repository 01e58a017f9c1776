#include "ports/connections.h"

template class QX_ARRAY_I<QX_CONNECTION>;
template class QX_ARRAY_S<QX_CONNECTION>;
template class QX_External<QX_ARRAY_I<QX_CONNECTION>>;
template class QX_External<QX_ARRAY_S<QX_CONNECTION>>;
template class QX_Virtual<QX_ARRAY_I<QX_CONNECTION>>;
template class QX_Virtual<QX_ARRAY_S<QX_CONNECTION>>;
