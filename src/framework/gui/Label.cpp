#include "framework/gui/Label.h"

Label::Label(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }
