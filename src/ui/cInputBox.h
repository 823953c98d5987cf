#pragma once

#include "ui/ckxDialog.h"

class Label;
class Separator;
class TextField;
class xPushButton;

// The modal window that asks the user for one line of text: a message above
// a text field, "OK" and "Cancel". Return presses "OK" and Escape cancels.
class cInputBox : public ckxDialog {
  Q_OBJECT
public:
  explicit cInputBox(QWidget* parent = nullptr);

  // "OK" is enabled only while the field is not empty.
  bool RequireInput = false;

  xPushButton* pb_OK() const;
  Label* st_Message() const;
  TextField* ef_Input() const;
  xPushButton* pb_Cancel() const;
  Separator* Separator1() const;

  virtual void pb_OK_Action(xPushButton* button);
  virtual void ef_Input_TextChange(TextField* field);
  virtual void pb_Cancel_Action(xPushButton* button);

  // Asks the user through the program's prompter with this box's starting
  // value and RequireInput, and returns the text typed when "OK" was pressed
  // (as typed, blanks kept), empty text otherwise; Response tells "OK" (1)
  // from Cancel (0). The window is closed afterwards.
  virtual QString ShowModal(const QString& message, const QString& title);
  // Shows this window itself modally and answers as ShowModal does; what the
  // prompter of the running program calls.
  QString RunModal(const QString& message, const QString& title);
  // Puts the text into the field; before the show.
  virtual void SetInitialValue(const QString& value);

protected:
  virtual void Layout();
  virtual void CreateControls();
  virtual void _CreateControls0();
  virtual void EnableControls();
};

namespace CommonDialogClasses {

// Asks for one line of text; the text typed when "OK" was pressed, empty text
// otherwise. accepted, when given, tells "OK" on an empty field from Cancel.
QString InputBox(const QString& message, const QString& title, bool* accepted = nullptr);

}  // namespace CommonDialogClasses
