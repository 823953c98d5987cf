#pragma once

#include <QString>
#include <QtGlobal>

// The diet wizard's eight steps, the pages of its tab panel, and the rules of
// moving between them that need no window.
namespace DietWizardSteps {

enum Step : qint64 {
  Profile = 0,
  Exercise = 1,
  Lifestyle = 2,
  Goals = 3,
  Protein = 4,
  BodyType = 5,
  Health = 6,
  Finished = 7,
};
inline constexpr qint64 kStepCount = 8;

// The tab captions, by step.
QString Caption(qint64 step);

// Which navigation buttons are enabled on a page: Back everywhere but on
// Profile, Next and Finish everywhere but on Finished.
struct NavigationButtons {
  bool mBack = false;
  bool mNext = false;
  bool mFinish = false;
};
NavigationButtons ButtonsFor(qint64 step);

// The checks run when a step is left, in their order.
enum class LeaveCheck { None, ProfileThenWeight, Lifestyle, Goals, Protein, BodyType };
LeaveCheck CheckOnLeaving(qint64 step);

// The edition-2 confirmation of the Profile step: an answer reading YES in
// any letter case confirms it for the life of the window.
bool IsConfirmed(const QString& answer);
// The remembered answer once the Profile step is entered again: kept when
// it confirms, emptied otherwise so the question is asked again.
QString AnswerOnEnteringProfile(const QString& answer);

}  // namespace DietWizardSteps
