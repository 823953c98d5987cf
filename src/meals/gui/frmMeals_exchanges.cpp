// Exchanging foods of the client's meals for others, one meal's or over
// dates, and putting a saved meal in place of the shown one. They come with
// their own part of the program; until then each says it is not there yet
// and changes nothing.
#include "meals/gui/frmMeals.h"

#include "app/gui/Features.h"

void frmMeals::Exchange(const QString& kind) {
  Features::NotAvailable(kind == QStringLiteral("Meal") ? QStringLiteral("Using a favourite meal")
                                                        : QStringLiteral("Exchanging foods"));
}

void frmMeals::GlobalExchange() { Features::NotAvailable(QStringLiteral("The advanced exchange")); }
