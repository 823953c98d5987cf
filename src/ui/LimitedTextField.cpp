#include "ui/LimitedTextField.h"

#include <algorithm>

namespace {
// QLineEdit's own default, which stands for no limit.
constexpr qint64 kNoLimit = 32767;
}  // namespace

LimitedTextField::LimitedTextField(QWidget* parent) : TextField(parent) {
  // After the user shortens a long text the limit closes in again.
  connect(this, &QLineEdit::textEdited, this, [this] { Relimit(); });
}

void LimitedTextField::SetLimitText(qint64 limit) {
  mLimit = std::max<qint64>(limit, 0);
  Relimit();
}

void LimitedTextField::SetText(const QString& text) {
  // QLineEdit cuts a text to its maximum length, so make room first.
  if (mLimit > 0) setMaxLength(int(std::clamp<qint64>(text.size(), mLimit, kNoLimit)));
  setText(text);
  Relimit();
}

void LimitedTextField::Relimit() {
  setMaxLength(int(mLimit > 0 ? std::clamp<qint64>(text().size(), mLimit, kNoLimit) : kNoLimit));
}
