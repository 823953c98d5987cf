#include "webupload/EncodingServer.h"

#include <QStringDecoder>
#include <array>
#include <utility>

namespace {

// Declared name -> converter name. Mac script sets without a converter on
// this system fall back to UTF-8 when decoding.
constexpr std::array<std::pair<const char*, const char*>, 92> kTable{{
    {"ASCII", "US-ASCII"},
    {"DOSArabic", "IBM864"},
    {"DOSBalticRim", "IBM775"},
    {"DOSCanadianFrench", "IBM863"},
    {"DOSChineseSimplif", "GBK"},
    {"DOSChineseTrad", "Big5"},
    {"DOSCyrillic", "IBM855"},
    {"DOSGreek", "ibm-737"},
    {"DOSGreek1", "ibm-851"},
    {"DOSGreek2", "IBM869"},
    {"DOSHebrew", "IBM862"},
    {"DOSIcelandic", "IBM861"},
    {"DOSJapanese", "Shift_JIS"},
    {"DOSKorean", "EUC-KR"},
    {"DOSLatin1", "IBM850"},
    {"DOSLatin2", "IBM852"},
    {"DOSLatinUS", "IBM437"},
    {"DOSNordic", "IBM865"},
    {"DOSPortuguese", "IBM860"},
    {"DOSRussian", "IBM866"},
    {"DOSThai", "windows-874"},
    {"DOSTurkish", "IBM857"},
    {"ISOLatin1", "ISO-8859-1"},
    {"ISO-8859-1", "ISO-8859-1"},
    {"ISOLatin2", "ISO-8859-2"},
    {"ISOLatin3", "ISO-8859-3"},
    {"ISOLatin4", "ISO-8859-4"},
    {"ISOLatin5", "ISO-8859-9"},
    {"ISOLatin6", "ISO-8859-10"},
    {"ISOLatin7", "ISO-8859-13"},
    {"ISOLatin8", "ISO-8859-14"},
    {"ISOLatin9", "ISO-8859-15"},
    {"ISOLatinArabic", "ISO-8859-6"},
    {"ISOLatinCyrillic", "ISO-8859-5"},
    {"ISOLatinGreek", "ISO-8859-7"},
    {"ISOLatinHebrew", "ISO-8859-8"},
    {"KOI8_R", "KOI8-R"},
    {"MacArabic", "x-mac-arabic"},
    {"MacArmenian", "x-mac-armenian"},
    {"MacBengali", "x-mac-bengali"},
    {"MacBurmese", "x-mac-burmese"},
    {"MacCeltic", "x-mac-celtic"},
    {"MacCentralEurRoman", "x-mac-centraleurroman"},
    {"MacChineseSimp", "x-mac-chinesesimp"},
    {"MacChineseTrad", "x-mac-chinesetrad"},
    {"MacCroatian", "x-mac-croatian"},
    {"MacCyrillic", "x-mac-cyrillic"},
    {"MacDevanagari", "x-mac-devanagari"},
    {"MacDingbats", "x-mac-dingbats"},
    {"MacEthiopic", "x-mac-ethiopic"},
    {"MacExtArabic", "x-mac-extarabic"},
    {"MacGaelic", "x-mac-gaelic"},
    {"MacGeorgian", "x-mac-georgian"},
    {"MacGreek", "x-mac-greek"},
    {"MacGujarati", "x-mac-gujarati"},
    {"MacGurmukhi", "x-mac-gurmukhi"},
    {"MacHebrew", "x-mac-hebrew"},
    {"MacIcelandic", "x-mac-icelandic"},
    {"MacJapanese", "x-mac-japanese"},
    {"MacKannada", "x-mac-kannada"},
    {"MacKhmer", "x-mac-khmer"},
    {"MacKorean", "x-mac-korean"},
    {"MacLaotian", "x-mac-laotian"},
    {"MacMalayalam", "x-mac-malayalam"},
    {"MacMongolian", "x-mac-mongolian"},
    {"MacOriya", "x-mac-oriya"},
    {"MacRoman", "macintosh"},
    {"MacRomanian", "x-mac-romanian"},
    {"MacRomanLatin1", "macintosh"},
    {"MacSinhalese", "x-mac-sinhalese"},
    {"MacSymbol", "x-mac-symbol"},
    {"MacTamil", "x-mac-tamil"},
    {"MacTelugu", "x-mac-telugu"},
    {"MacThai", "x-mac-thai"},
    {"MacTibetan", "x-mac-tibetan"},
    {"MacTurkish", "x-mac-turkish"},
    {"MacVietnamese", "x-mac-vietnamese"},
    {"ShiftJIS", "Shift_JIS"},
    {"SystemDefault", "System"},
    {"UTF16", "UTF-16"},
    {"UTF8", "UTF-8"},
    {"WindowsANSI", "windows-1252"},
    {"WindowsArabic", "windows-1256"},
    {"WindowsBalticRim", "windows-1257"},
    {"WindowsCyrillic", "windows-1251"},
    {"WindowsGreek", "windows-1253"},
    {"WindowsHebrew", "windows-1255"},
    {"WindowsKoreanJohab", "johab"},
    {"WindowsLatin1", "windows-1252"},
    {"WindowsLatin2", "windows-1250"},
    {"WindowsLatin5", "windows-1254"},
    {"WindowsVietnamese", "windows-1258"},
}};

}  // namespace

namespace EncodingServer {

QString GetEncodingByName(const QString& name) {
  for (const auto& [declared, converter] : kTable) {
    if (name.compare(QLatin1StringView(declared), Qt::CaseInsensitive) == 0) return QString::fromLatin1(converter);
  }
  return QString();
}

QString GetCharSet(const QString& text) {
  static const QString kMarker = QStringLiteral("charset=");
  const qsizetype at = text.indexOf(kMarker, 0, Qt::CaseInsensitive);
  if (at < 0) return QString();
  const qsizetype start = at + kMarker.size();
  for (qsizetype i = start; i < text.size(); ++i) {
    if (QStringView(u"\r\n\t >'\"").contains(text[i])) return text.mid(start, i - start);
  }
  return QString();
}

QString DecodeReply(const QByteArray& body, const QString& contentType) {
  // The content type ends where the header line ends, which the library
  // has already cut off.
  QString converter = GetEncodingByName(GetCharSet(contentType + u'\r'));
  if (converter.isEmpty()) converter = GetEncodingByName(GetCharSet(QString::fromLatin1(body)));
  if (!converter.isEmpty()) {
    QStringDecoder decoder(converter.toLatin1().constData());
    if (decoder.isValid()) {
      const QString text = decoder.decode(body);
      if (!decoder.hasError()) return text;
    }
  }
  return QString::fromUtf8(body);
}

}  // namespace EncodingServer
