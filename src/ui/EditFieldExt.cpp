#include "ui/EditFieldExt.h"

#include "core/MessageStrings.h"
#include "core/RuntimeException.h"
#include "ui/TextField_NoFocus.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace EditFieldExt {

namespace {

const QColor kReadOnlyBackground(225, 225, 225);
const QColor kEditableBackground(255, 255, 255);

// Calls the action matching the kind of field.
template <typename LineAction, typename AreaAction, typename PlainAction>
auto OnField(QWidget* field, LineAction line, AreaAction area, PlainAction plain) {
  if (auto* edit = qobject_cast<QLineEdit*>(field)) return line(edit);
  if (auto* edit = qobject_cast<QTextEdit*>(field)) return area(edit);
  if (auto* edit = qobject_cast<QPlainTextEdit*>(field)) return plain(edit);
  throw NilObjectException();
}

}  // namespace

void SetFocus(QWidget* field, bool selectAll) {
  if (field == nullptr) throw NilObjectException();
  field->setFocus(Qt::OtherFocusReason);
  if (!selectAll) return;
  OnField(
      field, [](QLineEdit* edit) { edit->selectAll(); }, [](QTextEdit* edit) { edit->selectAll(); },
      [](QPlainTextEdit* edit) { edit->selectAll(); });
}

void SetReadOnly(QWidget* field, bool readOnly) {
  OnField(
      field, [&](QLineEdit* edit) { edit->setReadOnly(readOnly); },
      [&](QTextEdit* edit) { edit->setReadOnly(readOnly); },
      [&](QPlainTextEdit* edit) { edit->setReadOnly(readOnly); });
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, readOnly ? kReadOnlyBackground : kEditableBackground);
  field->setPalette(palette);
  if (auto* noFocus = qobject_cast<TextField_NoFocus*>(field)) noFocus->SetAllowFocus(!readOnly);
}

QString Text(const QWidget* field) {
  return OnField(
      const_cast<QWidget*>(field), [](QLineEdit* edit) { return edit->text(); },
      [](QTextEdit* edit) { return edit->toPlainText(); }, [](QPlainTextEdit* edit) { return edit->toPlainText(); });
}

void SetText(QWidget* field, const QString& text) {
  OnField(
      field, [&](QLineEdit* edit) { edit->setText(text); }, [&](QTextEdit* edit) { edit->setPlainText(text); },
      [&](QPlainTextEdit* edit) { edit->setPlainText(text); });
}

void RejectEntry(QWidget* field, const QString& message, bool showMessage) {
  if (showMessage && !message.isEmpty()) MessageStrings::MessageBoxAL(message);
  SetFocus(field, true);
}

}  // namespace EditFieldExt
