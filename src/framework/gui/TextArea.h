#pragma once

#include <QTextEdit>

// The framework's multi-line text area; its TextChange event is Qt's
// textChanged signal. Text is plain unless the area is told to keep styles.
class TextArea : public QTextEdit {
  Q_OBJECT
public:
  explicit TextArea(QWidget* parent = nullptr);

  QString Text() const { return toPlainText(); }
  void SetText(const QString& text) { setPlainText(text); }
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
  void SelectAll() { selectAll(); }
};
