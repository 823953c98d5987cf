#pragma once

#include <QtGlobal>

// Tells whether a click is the second click of a double click. Controls
// report single clicks; a handler that wants double clicks passes each
// click's position here. One record of the last click is shared by every
// window, so the clicks of a pair may come from two different controls.
namespace DoubleClick {

// The click that may start a double click: its time on the microsecond clock
// (0 once a double click has used it) and its position as the caller gave it.
extern double gLastClickTime;
extern qint64 gLastClickX;
extern qint64 gLastClickY;

// Records a click at (0, 0) now; called once at start-up.
void StartupDoubleClick();

// The system's double-click interval in microseconds, read anew at every call.
qint64 gGetDoubleClickTime();

// True when this click comes sooner than the double-click interval after the
// recorded one and within tolerance pixels of it on both axes; the record is
// then used up. Otherwise this click becomes the record.
bool IsDoubleClick(qint64 x, qint64 y, qint64 tolerance);

}  // namespace DoubleClick
