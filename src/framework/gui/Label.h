#pragma once

#include <QLabel>

// The framework's label: one line or a block of text that the user cannot edit.
class Label : public QLabel {
  Q_OBJECT
public:
  explicit Label(QWidget* parent = nullptr);

  QString Text() const { return text(); }
  void SetText(const QString& text) { setText(text); }
};
