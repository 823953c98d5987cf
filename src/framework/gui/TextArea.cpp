#include "framework/gui/TextArea.h"

TextArea::TextArea(QWidget* parent) : QTextEdit(parent) { setAcceptRichText(false); }
