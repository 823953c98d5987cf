#pragma once

#include <memory>

class clsScaleData;
class iCommonUserInfo;

// What a scale capture window offers the result sheet: its last reading,
// usable only while HasSuccessfulRun answers True.
class iScaleReadingSource {
public:
  virtual ~iScaleReadingSource() = default;
  virtual bool HasSuccessfulRun() const = 0;
  virtual std::shared_ptr<clsScaleData> ScaleData() const = 0;
};

// The open windows the scale result sheet reads from, each listed by the
// window itself from its construction until it closes. The report logic
// cannot look for windows, so the windows say they are there.
namespace ScaleSources {

// A window in which a client's personal data are typed (the diet wizard).
void AddPerson(const iCommonUserInfo* person);
void RemovePerson(const iCommonUserInfo* person);
// The one listed last, or nullptr.
const iCommonUserInfo* OpenPerson();

// A scale capture window.
void AddCapture(const iScaleReadingSource* capture);
void RemoveCapture(const iScaleReadingSource* capture);
// The one listed last, or nullptr.
const iScaleReadingSource* OpenCapture();

}  // namespace ScaleSources
