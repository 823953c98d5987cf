#pragma once

#include "scale/ScaleSources.h"
#include "ui/baseWindow.h"

#include <memory>

class clsScaleData;
class iScaleCaller;

// The base of every scale model's capture window: it carries the record to
// send and to fill and the window to call back with each reading. Capture
// windows keep no stored place. While one exists the scale result sheet can
// find it and print its reading.
class clsScaleDataCapture : public baseWindow, public iScaleReadingSource {
  Q_OBJECT
public:
  explicit clsScaleDataCapture(qint64 frame = FrameMovableModal, QWidget* parent = nullptr);
  ~clsScaleDataCapture() override;

  virtual void SetScaleData(std::shared_ptr<clsScaleData> data) { mScaleData = std::move(data); }
  std::shared_ptr<clsScaleData> ScaleData() const override { return mScaleData; }
  virtual void SetCaller(iScaleCaller* caller) { mCaller = caller; }
  iScaleCaller* Caller() const { return mCaller; }

  // Whether the window holds a delivered reading; none in this class.
  bool HasSuccessfulRun() const override { return false; }

  // The open capture window nearest the front, or nullptr.
  static clsScaleDataCapture* FindOpenForm();

protected:
  bool DoStorePosition() override { return false; }
  void Event_Close() override;

private:
  std::shared_ptr<clsScaleData> mScaleData;
  iScaleCaller* mCaller = nullptr;
};
