#include "core/TextOutputEmulatorKX.h"

void TextOutputEmulatorKX::WriteLine(const QString& text) { Lines.append(text + Delimiter); }

void TextOutputEmulatorKX::Clear() { Lines.clear(); }

QString TextOutputEmulatorKX::GetTextAndClear() {
  const QString text = Lines.join(QString());
  Clear();
  return text;
}
