#include "data/GraphSeries.h"

namespace GraphSeries {

QList<qint64> Selectors(qint64 count) {
  QList<qint64> selectors;
  for (qint64 selector = 0; selector < count; ++selector) selectors.append(selector);
  return selectors;
}

}  // namespace GraphSeries
