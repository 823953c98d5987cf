#include "practice/clsConsultantService.h"

#include "core/RuntimeException.h"

std::shared_ptr<clsSessionRange> clsConsultantService::SessionRangeItem(qint64 position) const {
  if (position < 1 || position > SessionRangeCount()) throw OutOfBoundsException();
  return mcolSessionRanges[std::size_t(position - 1)];
}
