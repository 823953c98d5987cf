#include "app/gui/mdiMain.h"
#include "app/gui/basMain_Windows.h"

#include "app/gui/clsToolbar.h"
#include "ui/WindowExt.h"

#include <QPointer>

namespace mdiMain {

namespace {
QPointer<clsToolbar> mobjToolbar;

bool IsUsable(const clsToolbar* toolbar) {
  return toolbar != nullptr && WindowExt::IsOpen(toolbar) && !toolbar->IsClosing();
}

template <typename Call>
void Forward(Call&& call) {
  if (GetToolbar()) call(*mobjToolbar);
}
}  // namespace

bool GetToolbar() {
  if (!IsUsable(mobjToolbar)) mobjToolbar = basMain::GetfrmToolbar();
  return IsUsable(mobjToolbar);
}

void EnableStandardToolbarOptions(basMain::ButtonStatusEnum newItem, basMain::ButtonStatusEnum save,
                                  basMain::ButtonStatusEnum undo, basMain::ButtonStatusEnum edit,
                                  basMain::ButtonStatusEnum deleteItem) {
  Forward([&](clsToolbar& t) { t.EnableStandardToolbarOptions(newItem, save, undo, edit, deleteItem); });
}

void EnableDietWizardToolbarButtons(basMain::ButtonStatusEnum newUser, basMain::ButtonStatusEnum editUser,
                                    basMain::ButtonStatusEnum openUser) {
  Forward([&](clsToolbar& t) { t.EnableDietWizardToolbarButtons(newUser, editUser, openUser); });
}

void EnableAdditionalToolbarButtons(basMain::ButtonStatusEnum measure, basMain::ButtonStatusEnum bodyComposition,
                                    basMain::ButtonStatusEnum goals, basMain::ButtonStatusEnum meals,
                                    basMain::ButtonStatusEnum foodDetails, basMain::ButtonStatusEnum exercise,
                                    basMain::ButtonStatusEnum unused7, basMain::ButtonStatusEnum unused8,
                                    qint64 unused9, basMain::ButtonStatusEnum fitnessAssessment,
                                    basMain::ButtonStatusEnum userReports) {
  Forward([&](clsToolbar& t) {
    t.EnableAdditionalToolbarButtons(measure, bodyComposition, goals, meals, foodDetails, exercise, unused7, unused8,
                                     unused9, fitnessAssessment, userReports);
  });
}

void EnableBodyComposition(basMain::ButtonStatusEnum status) {
  Forward([&](clsToolbar& t) { t.EnableBodyComposition(status); });
}

void CustomizeToolbar(const QString& noun, const QString& alternativeNoun) {
  Forward([&](clsToolbar& t) { t.CustomizeToolbar(noun, alternativeNoun); });
}

}  // namespace mdiMain
