#pragma once

#include "core/iXmlStreamObject.h"
#include "framework/XmlDocument.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

// Writes typed values into an XML document and reads them back: each value
// is one element named by its key, with the attributes "type" and "version"
// (and "count" for lists, "encoding" for texts) and the value as text.
// Texts are stored as Base64 of their UTF-8 bytes; lists hold one element
// "item<n>" per item; objects that implement iXmlStreamObject write their
// own element and are recreated on reading by the registered instance
// factories. A Nil element, parent or object raises NilObjectException.
class XmlStreamer {
public:
  // A non-empty text is parsed; an empty one gives a document holding one
  // element "root". Whitespace-only text is kept when parsing.
  explicit XmlStreamer(const QString& xml = QString());

  std::shared_ptr<XmlDocument> Stream;

  XmlNodeRef AppendNode(const XmlNodeRef& parent, const QString& name, const QString& type, qint64 version);
  XmlNodeRef AppendNode(const XmlNodeRef& parent, const QString& name);
  void AppendData(const XmlNodeRef& parent, const QString& key, const QVariant& value);
  void AppendString(const XmlNodeRef& parent, const QString& key, const QString& text);
  // Bytes that carry no encoding: stored as they are, labelled UTF-8.
  void AppendString(const XmlNodeRef& parent, const QString& key, const QByteArray& bytes);
  void SetNodeText(const XmlNodeRef& element, const QString& text);

  XmlNodeRef GetRoot() const;
  QString ToString() const;
  void FromString(const QString& xml);

  // The value of a value element.
  QVariant GetData(const XmlNodeRef& element);
  // The value stored under key; Nil when there is none.
  QVariant GetData(const XmlNodeRef& parent, const QString& key);
  // Appends the items of the list stored under key; leaves the array alone
  // when there is no list there.
  void GetData(const XmlNodeRef& parent, const QString& key, QVariantList& array);
  // Fills object from the element under key when its type is the object's.
  bool GetData(const XmlNodeRef& parent, const QString& key, iXmlStreamObject& object);

  QString GetNodeText(const XmlNodeRef& element) const;
  // The first child whose name equals name ignoring case; nullptr when none.
  XmlNodeRef FindNode(const XmlNodeRef& parent, const QString& name) const;

  // A text (QString), or, when the element's encoding is not one this
  // program reads, its bytes with that encoding (EncodedBytes), which
  // AppendData writes back under the same encoding.
  QVariant GetString(const XmlNodeRef& element) const;
  QVariant GetBase64String(const XmlNodeRef& element) const;
  // Mac OS Roman character codes separated by blanks.
  QString GetAsciiListString(const XmlNodeRef& element) const;

  static QString ToXmlString(const QByteArray& bytes);  // Base64, lines of 76
  static QByteArray FromXmlString(const QString& text);

private:
  void AppendEncoded(const XmlNodeRef& parent, const QString& key, const QByteArray& bytes, qint64 encoding);
  QVariantList ListItems(const XmlNodeRef& list);
  QVariant LabelText(const XmlNodeRef& element, const QByteArray& bytes) const;
};
