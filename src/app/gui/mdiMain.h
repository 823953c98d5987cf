#pragma once

#include "app/basMain.h"

#include <QString>

// The toolbar facade through which windows set the state and tooltips of
// the toolbar's buttons without knowing whether a toolbar is open. Each
// call goes unchanged to the open toolbar window and is dropped while none
// is open.
namespace mdiMain {

// Whether a toolbar window is open. The facade remembers the window it
// found, and looks again once that window has closed, so a toolbar that is
// closed and opened again keeps receiving the calls.
bool GetToolbar();

void EnableStandardToolbarOptions(basMain::ButtonStatusEnum newItem, basMain::ButtonStatusEnum save,
                                  basMain::ButtonStatusEnum undo, basMain::ButtonStatusEnum edit,
                                  basMain::ButtonStatusEnum deleteItem);
void EnableDietWizardToolbarButtons(basMain::ButtonStatusEnum newUser, basMain::ButtonStatusEnum editUser,
                                    basMain::ButtonStatusEnum openUser);
void EnableAdditionalToolbarButtons(basMain::ButtonStatusEnum measure, basMain::ButtonStatusEnum bodyComposition,
                                    basMain::ButtonStatusEnum goals, basMain::ButtonStatusEnum meals,
                                    basMain::ButtonStatusEnum foodDetails, basMain::ButtonStatusEnum exercise,
                                    basMain::ButtonStatusEnum unused7, basMain::ButtonStatusEnum unused8,
                                    qint64 unused9, basMain::ButtonStatusEnum fitnessAssessment,
                                    basMain::ButtonStatusEnum userReports);
void EnableBodyComposition(basMain::ButtonStatusEnum status);
void CustomizeToolbar(const QString& noun, const QString& alternativeNoun);

}  // namespace mdiMain
