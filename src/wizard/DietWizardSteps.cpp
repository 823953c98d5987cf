#include "wizard/DietWizardSteps.h"

#include <array>

namespace DietWizardSteps {

QString Caption(qint64 step) {
  static const std::array<const char*, kStepCount> captions = {"Profile", "Exercise",  "Lifestyle", "Goals",
                                                               "Protein", "Body Type", "Health",    "Finished"};
  if (step < 0 || step >= kStepCount) return QString();
  return QString::fromLatin1(captions[size_t(step)]);
}

NavigationButtons ButtonsFor(qint64 step) {
  NavigationButtons buttons;
  buttons.mNext = step < kStepCount - 1;
  buttons.mFinish = step < kStepCount - 1;
  buttons.mBack = step > 0;
  return buttons;
}

LeaveCheck CheckOnLeaving(qint64 step) {
  switch (step) {
    case Profile: return LeaveCheck::ProfileThenWeight;
    case Lifestyle: return LeaveCheck::Lifestyle;
    case Goals: return LeaveCheck::Goals;
    case Protein: return LeaveCheck::Protein;
    case BodyType: return LeaveCheck::BodyType;
    default: return LeaveCheck::None;
  }
}

bool IsConfirmed(const QString& answer) { return answer.toUpper() == QStringLiteral("YES"); }

QString AnswerOnEnteringProfile(const QString& answer) { return IsConfirmed(answer) ? answer : QString(); }

}  // namespace DietWizardSteps
