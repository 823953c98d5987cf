#include "scale/clsScaleData.h"

void clsScaleData::HeightAsInches(qint64 inches) {
  if (inches <= 0) {
    HeightFeet = 0;
    HeightInches = 0;
    return;
  }
  HeightFeet = inches / 12;
  HeightInches = inches % 12;
}
