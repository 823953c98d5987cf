#include "framework/TextArea.h"

TextArea::TextArea(QWidget* parent) : QTextEdit(parent) { setAcceptRichText(false); }
