#pragma once

#include <optional>

#include "core/RuntimeException.h"
#include "framework/gui/Control.h"

#include <QString>
#include <QStringList>

class Listbox;
class QWidget;
class TextField;
class xPushButton;
class Label;
class clsUser;

// What the practice windows build and check alike.
namespace PracticeWindows {

// A list of one selectable row at a time, rows 18 high, a vertical scroll
// bar and no inline editing; headings when given.
Listbox* NewGrid(QWidget* window, const QString& name, int left, int top, int width, int height, Locks locks,
                 const QString& widths, const QStringList& headings);
// The heading of a document window: 24 points, bold, centred.
Label* NewTitle(QWidget* window, const QString& name, const QString& caption, int left, int top, int width, int height);
xPushButton* NewButton(QWidget* window, const QString& name, const QString& caption, int left, int top, int width,
                       int height, Locks locks = Anchors::LeftTop);
Label* NewLabel(QWidget* window, const QString& name, const QString& caption, int left, int top, int width, int height,
                Locks locks = Anchors::LeftTop);
// The money typed into a field, which keeps every key: a number in the
// plain decimal form with at most two decimals (cents) and less than a
// million; nothing for any other text.
std::optional<double> TypedMoney(const QString& text);

// Whether the logged-in program login may change this client's billing;
// when not, the user is told so.
bool MayEditClientData();

// The client's name as the client lists show it: "Last, First".
QString ListName(const clsUser& client);

// The money text of the lists: "$1,234.50".
QString Money(qint64 cents);

// Shows why an action of a practice window failed: a rule's refusal by its
// message alone, any other failure by its number and message.
void ShowFailure(const RuntimeException& failure);

}  // namespace PracticeWindows
