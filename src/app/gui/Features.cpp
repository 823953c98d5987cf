#include "app/gui/Features.h"

#include "core/MessageStrings.h"

namespace Features {

void NotAvailable(const QString& feature) {
  MessageStrings::MessageBoxAL(QStringLiteral("%1 is not available in this version of Alimora yet.").arg(feature));
}

}  // namespace Features
