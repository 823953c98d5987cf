#include "ui/QtPrompter.h"

#include "core/MessageStrings.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void QtPrompter::ShowMessage(const QString& text) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(MessageStrings::msgAppName());
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

UserPrompt::Button QtPrompter::ShowDialog(const UserPrompt::DialogRequest& request) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(request.mTitle);
  box.setText(request.mMessage);
  if (!request.mExplanation.isEmpty()) box.setInformativeText(request.mExplanation);
  QPushButton* defaultButton = nullptr;
  QPushButton* alternateButton = nullptr;
  QPushButton* cancelButton = nullptr;
  if (!request.mDefaultButton.isEmpty()) {
    defaultButton = box.addButton(request.mDefaultButton, QMessageBox::AcceptRole);
    box.setDefaultButton(defaultButton);
  }
  if (!request.mAlternateButton.isEmpty()) {
    alternateButton = box.addButton(request.mAlternateButton, QMessageBox::DestructiveRole);
  }
  if (!request.mCancelButton.isEmpty()) {
    cancelButton = box.addButton(request.mCancelButton, QMessageBox::RejectRole);
    box.setEscapeButton(cancelButton);
  }
  box.exec();
  const QAbstractButton* clicked = box.clickedButton();
  if (clicked == nullptr) return UserPrompt::Button::None;
  if (clicked == defaultButton) return UserPrompt::Button::Default;
  if (clicked == alternateButton) return UserPrompt::Button::Alternate;
  if (clicked == cancelButton) return UserPrompt::Button::Cancel;
  return UserPrompt::Button::None;
}
