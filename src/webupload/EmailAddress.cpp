#include "webupload/EmailAddress.h"

#include <QRegularExpression>

namespace EmailAddress {

bool IsValid(const QString& text) {
  static const QRegularExpression kAddress(
      QStringLiteral("^[A-Za-z0-9_+'-]+(?:\\.[A-Za-z0-9_+'-]+)*"  // local part: dot-separated, no ".."
                     "@(?:[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?\\.)+"
                     "[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])$"));
  return kAddress.match(text).hasMatch();
}

}  // namespace EmailAddress
