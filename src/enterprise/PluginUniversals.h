#pragma once

#include <QByteArray>
#include <QString>

// The AES routines of the enterprise messages: AES-256-CBC under the
// installation's 32-byte message key, a fresh random 16-byte IV per message
// written in front of the cipher text, and one block of random bytes
// appended to the text before it is encrypted.
namespace PluginUniversals {

// IV, then the cipher text of the text's UTF-8 bytes and a random block.
QByteArray EncodeAES(const QByteArray& key, const QString& text);
// The text back; raises (number -1) for data that is too short, not whole
// blocks, or encrypted under another key.
QString DecodeAES(const QByteArray& key, const QByteArray& data);

}  // namespace PluginUniversals
