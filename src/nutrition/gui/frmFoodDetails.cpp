// The food database window: its life from opening to closing, the toolbar
// and the command buttons.
#include "nutrition/gui/frmFoodDetails.h"

#include "app/basMain.h"
#include "app/basMain_Enums.h"
#include "app/gui/basMain_Windows.h"
#include "app/gui/mdiMain.h"
#include "core/MessageStrings.h"
#include "core/RuntimeException.h"
#include "data/clsFood.h"
#include "data/clsFoodCategories.h"
#include "data/clsFoods.h"
#include "data/clsMeasures.h"
#include "framework/gui/Label.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/RadioButton.h"
#include "framework/gui/TextField.h"
#include "ui/ListBoxKX.h"
#include "ui/xPushButton.h"

using basMain::ButtonStatusEnum;

frmFoodDetails::frmFoodDetails(QWidget* parent) : baseWindow(FrameDocument, parent) {
  Layout();
  CreateControls();
}

frmFoodDetails::~frmFoodDetails() = default;

RadioButton* frmFoodDetails::optByValue(qint64 index) const {
  return index >= 0 && index < qint64(moptByValue.size()) ? moptByValue[size_t(index)] : nullptr;
}

RadioButton* frmFoodDetails::optByPercentage(qint64 index) const {
  return index >= 0 && index < qint64(moptByPercentage.size()) ? moptByPercentage[size_t(index)] : nullptr;
}

Label* frmFoodDetails::lblPercent(qint64 index) const {
  return index >= 0 && index < qint64(mlblPercent.size()) ? mlblPercent[size_t(index)] : nullptr;
}

void frmFoodDetails::OnOpen() {
  mobjFoodCategories = std::make_unique<clsFoodCategories>();
  mobjFoods = std::make_unique<clsFoods>();
  try {
    GetCategories();
    mlngCategoryID = cboFoodCategory->currentIndex() >= 0
                         ? cboFoodCategory->RowTag(cboFoodCategory->currentIndex()).toLongLong()
                         : 0;
    GetFoods();
  } catch (const std::exception& failure) {
    // The window opens with what could be read.
    ShowFailure(failure);
  }
  MakeReadOnly(true);
}

void frmFoodDetails::OnActivate() {
  mdiMain::CustomizeToolbar(QStringLiteral("Food"), QString());
  UpdateToolbar();
}

void frmFoodDetails::OnClose() {
  const auto hidden = ButtonStatusEnum::Hidden;
  mdiMain::EnableStandardToolbarOptions(hidden, hidden, hidden, hidden, hidden);
}

bool frmFoodDetails::Event_CancelClose(bool /*appQuitting*/) { return !IsFormChangable(); }

bool frmFoodDetails::IsFormChangable() {
  // Nothing can be edited yet, so nothing is ever left unsaved.
  return !mbolFormChanged;
}

bool frmFoodDetails::CanDelete() {
  // Deleting a food comes with the editing commands.
  return false;
}

void frmFoodDetails::IsAddMode(bool value) {
  mIsAddMode = value;
  EnableControls();
}

void frmFoodDetails::EnableControls() {
  // Adding, duplicating and deleting foods and repairing their measures come
  // with the editing commands; until then the buttons stay disabled.
  cmdNewFood->setEnabled(false);
  cmdDuplicateFood->setEnabled(false);
  cmdDeleteFood->setEnabled(false);
  cmdFixMeasures->setEnabled(false);
}

void frmFoodDetails::UpdateToolbar() {
  const auto enabled = ButtonStatusEnum::Enabled;
  const auto disabled = ButtonStatusEnum::Disabled;
  const auto hidden = ButtonStatusEnum::Hidden;
  if (CanSave()) {
    mdiMain::EnableStandardToolbarOptions(disabled, enabled, enabled, hidden, disabled);
  } else {
    // Nothing to save, undo or delete while foods are shown read-only.
    mdiMain::EnableStandardToolbarOptions(mIsAddMode ? disabled : enabled, disabled, disabled, hidden, disabled);
  }
  mdiMain::EnableDietWizardToolbarButtons(
      enabled, basMain::IsFormLoaded(QStringLiteral("frmUser")) ? enabled : disabled, enabled);
}

QWidget* frmFoodDetails::GetDefaultFocusControl() { return txtFoodSearch; }

void frmFoodDetails::btnclose_Action(xPushButton* /*button*/) { Close(); }

void frmFoodDetails::ShowFailure(const std::exception& failure) {
  if (const auto* error = dynamic_cast<const RuntimeException*>(&failure)) {
    MessageStrings::MessageBoxLinesAL(error->ErrorNumber, error->Message);
  } else {
    MessageStrings::MessageBoxLinesAL(qint64(0), QString::fromLocal8Bit(failure.what()));
  }
}
