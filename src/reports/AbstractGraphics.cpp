#include "reports/AbstractGraphics.h"

AbstractGraphics::~AbstractGraphics() = default;
