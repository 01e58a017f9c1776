#include "qxprop/propcore.hpp"
