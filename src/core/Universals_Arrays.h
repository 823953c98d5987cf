#pragma once

#include <QString>
#include <QStringList>

namespace Universals {

// The texts given, as one array in their order.
template <typename... Texts>
QStringList StringsToArray(const Texts&... values) {
  return QStringList{QString(values)...};
}

}  // namespace Universals
