#pragma once

class clsScaleData;

// A window that asks a scale window for readings: it is called once per
// reading, with the record it handed over, while the scale window is shown.
class iScaleCaller {
public:
  virtual ~iScaleCaller() = default;
  virtual void ScaleDataReceived(clsScaleData& data) = 0;
};
