#pragma once

#include "framework/XmlDocument.h"

#include <QString>

class XmlStreamer;

// An object that writes itself as a typed value of XmlStreamer and reads
// itself back. The reader recreates it by its type name through the
// registered instance factories.
class iXmlStreamObject {
public:
  virtual ~iXmlStreamObject();
  // Appends the object's own element, named by key, under parent (as a rule
  // with XmlStreamer::AppendNode giving GetXmlType and GetXmlVersion) and
  // hands it back through element.
  virtual void ToXmlStream(XmlStreamer& streamer, const XmlNodeRef& parent, const QString& key,
                           XmlNodeRef& element) = 0;
  virtual void FromXmlStream(XmlStreamer& streamer, const XmlNodeRef& element) = 0;
  virtual QString GetXmlType() const = 0;
  virtual qint64 GetXmlVersion() const = 0;
};
