#include "scale/gui/ScaleWindows.h"

#include "core/RuntimeException.h"
#include "scale/gui/frmScaleData_TanitaBf350.h"

namespace modFactory_Scales {

clsScaleDataCapture* NewInstance(const QString& name) {
  if (SupportedName(name) != QStringLiteral("frmScaleData_TanitaBf350")) return nullptr;
  try {
    return new frmScaleData_TanitaBf350();
  } catch (const RuntimeException&) {
    return nullptr;
  }
}

}  // namespace modFactory_Scales
