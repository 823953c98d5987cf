#pragma once

#include <QLineEdit>

// The framework's single-line text field. Its TextChange event is Qt's
// textChanged signal. Event_KeyDown sees every key typed into the field
// before the field does and swallows it by returning True. Its LostFocus
// event is raised when the focus moves from the field to another control,
// not when the field's window goes to the back or a popup opens over it.
class TextField : public QLineEdit {
  Q_OBJECT
public:
  explicit TextField(QWidget* parent = nullptr);

  QString Text() const { return text(); }
  void SetText(const QString& text) { setText(text); }
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
  void SelectAll() { selectAll(); }

signals:
  void LostFocus();

protected:
  // The key as the text it types (one character; control keys as their
  // control character: backspace 8, tab 9, return 13, escape 27, delete 127).
  virtual bool Event_KeyDown(const QString& key) { return false; }
  virtual void Event_GotFocus() {}
  virtual void Event_LostFocus() {}

  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// The text a key event types, with the navigation and editing keys as the
// control characters the framework gives them.
QString KeyText(const QKeyEvent* event);
