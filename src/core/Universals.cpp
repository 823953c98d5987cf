#include "core/Universals.h"

#include "core/UserPrompt.h"

#include <QLocale>
#include <cmath>

namespace Universals {

// ---- values ----

QString Str(bool value) { return VarTypes::ToString(value); }

QString Str(const QColor& color) {
  return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

bool Bool(const QString& text) { return text.toLower() == u"true"; }

QColor FromRgbString(const QString& text) {
  const QStringList fields = text.split(u',');
  if (fields.size() != 3) ThrowErrorKX({"Invalid RGB string"});
  int parts[3];
  for (int i = 0; i < 3; ++i) {
    const qint64 value = VarTypes::ToIntegerCode(fields[i]);
    parts[i] = int(std::clamp<qint64>(value, 0, 255));
  }
  return QColor(parts[0], parts[1], parts[2]);
}

double Round(double x, qint64 places) {
  const double p = std::pow(10.0, double(places));
  return std::round(x * p) / p;  // std::round takes halves away from zero
}

double RoundKX(double x, qint64 places) { return Round(x, places); }

double MinMax(double low, double value, double high) { return std::max(low, std::min(value, high)); }

qint64 ConfineRange(qint64 low, qint64 high, qint64 value) { return std::min(std::max(low, value), high); }

double SafeDiv(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

qint64 ChooseValue(qint64 a, qint64 b, bool condition) { return condition ? a : b; }

QString ChooseValue(const QString& a, const QString& b, bool condition) { return condition ? a : b; }

bool IsInteger(const QVariant& value) {
  if (VarTypes::IsIntegerAny(value)) return true;
  if (Variant::Kind(value) != VariantKind::String) return false;
  const QString text = value.toString();
  if (!VarTypes::IsNumericStringKX(text)) return false;
  const double parsed = VarTypes::ToDoubleCode(text);
  return std::trunc(parsed) == parsed;
}

bool IsValidNumber(double x) { return x * 0.0 == 0.0; }

QString FormatCurrency(double value) { return u'$' + QLocale().toString(Round(value, 2), 'f', 2); }

// ---- errors ----

ErrorPart::ErrorPart(const QString& text) : mProducer([text] { return text; }) {}

ErrorPart::ErrorPart(const char* text) : ErrorPart(QString::fromUtf8(text)) {}

ErrorPart::ErrorPart(const RuntimeException& error) : mProducer([message = error.Message] { return message; }) {}

QString ErrorPart::Text() const { return mProducer(); }

void ThrowError(qint64 number, const QString& message) { throw RuntimeException(number, message); }

void ThrowError(const QString& text) {
  const QStringList fields = text.split(u'\t');
  if (fields.size() == 2) throw RuntimeException(VarTypes::ToIntegerCode(fields[0]), fields[1]);
  throw RuntimeException(0, text);
}

RuntimeException NewError(qint64 number, const QString& message) { return RuntimeException(number, message); }

QString ErrorKXMessage(std::initializer_list<ErrorPart> parts) {
  QStringList texts;
  try {
    for (const ErrorPart& part : parts) texts.append(part.Text());
  } catch (const RuntimeException&) {
    // A part that cannot be read ends the message; what was gathered stands.
  }
  return texts.join(u' ');
}

void ThrowErrorKX(std::initializer_list<ErrorPart> parts) { throw RuntimeException(-1, ErrorKXMessage(parts)); }

// ---- SQL value text ----

QString SqlPiece(const QVariant& value) {
  QString piece;
  switch (Variant::Kind(value)) {
    case VariantKind::Int32: piece = VarTypes::ToStringCode(qint32(value.toInt())); break;
    case VariantKind::Int64: piece = VarTypes::ToStringCode(qint64(value.toLongLong())); break;
    case VariantKind::Single: piece = VarTypes::ToStringCode(value.toFloat()); break;
    case VariantKind::Double: piece = VarTypes::ToStringCode(value.toDouble()); break;
    case VariantKind::Currency: piece = VarTypes::ToStringCode(value.value<Currency>().ToDouble()); break;
    case VariantKind::Date: {
      if (value.typeId() == QMetaType::QDate) {
        const QDate date = value.toDate();
        if (!date.isValid()) throw NilObjectException();
        piece = date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
      } else {
        const QDateTime dateTime = value.toDateTime();
        if (!dateTime.isValid()) throw NilObjectException();
        piece = dateTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
      }
      break;
    }
    case VariantKind::String: piece = value.toString(); break;
    case VariantKind::Boolean: piece = VarTypes::ToString(value.toBool()); break;
    default: piece = Variant::AsString(value); break;
  }
  piece.remove(QChar(u'\0'));
  return piece;
}

QString JoinToString(std::initializer_list<QVariant> values) {
  QString result;
  for (const QVariant& value : values) result += SqlPiece(value);
  return result;
}

// ---- control-character texts ----

QString scCr, vbCr, scCrLf, vbCrLf, scLf, vbLf, scTab, vbTab, scVerticalTab, vbVerticalTab, scBullet, scSoh;

void OpenStringConstants() {
  scCr = QString(QChar(13));
  scLf = QString(QChar(10));
  scCrLf = scCr + scLf;
  scTab = QString(QChar(9));
  scVerticalTab = QString(QChar(11));
  scBullet = QString(QChar(8226));
  scSoh = QString(QChar(1));
  vbCr = scCr;
  vbCrLf = scCrLf;
  vbLf = scLf;
  vbTab = scTab;
  vbVerticalTab = scVerticalTab;
}

namespace {
// The texts hold their values before any message box, even in code that runs
// before the application's open event.
const bool gConstantsReady = (OpenStringConstants(), true);
}  // namespace

// ---- message boxes ----

QString LinesText(std::initializer_list<QVariant> parts) {
  QString text;
  for (const QVariant& part : parts) {
    if (Variant::Kind(part) == VariantKind::String) {
      text += part.toString();
    } else if (VarTypes::IsNumericKX(part)) {
      text += VarTypes::ToStringLocale(Variant::AsDouble(part));
    }
    text += QStringLiteral("\r\n");
  }
  return text;
}

void MsgBoxLines(std::initializer_list<QVariant> parts) { UserPrompt::Current().ShowMessage(LinesText(parts)); }

}  // namespace Universals
