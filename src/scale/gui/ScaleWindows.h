#pragma once

#include "scale/modFactory_Scales.h"

class clsScaleDataCapture;

namespace modFactory_Scales {

// A new capture window, not yet shown, for a supported model's window name
// (letter case ignored); nullptr for any other name.
clsScaleDataCapture* NewInstance(const QString& name);

}  // namespace modFactory_Scales
